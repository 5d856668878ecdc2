#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Kestrune {

/// Fills a fresh object with components and children. It may run long after it was made, so it captures `Ref`s.
using Template = std::function<void(Object& root)>;

/// Whether a search looks at inactive objects too.
enum class Inactive { skip, include };

/// A named node of the scene, with a place, children and components. The scene owns it; others hold a `Ref`.
class Object final : public Tracked {
public:
    /// A new empty object at its parent's origin, or a root of the present scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Runs `build` on a new object. None of its components wakes before the whole tree is built.
    static Object& Instantiate(std::string name, Template build, Object* parent = nullptr);

    Object(const Object&) = delete;
    ~Object();

    Object& AddChild(std::string childName) { return Create(std::move(childName), this); }
    /// Runs again the template that made this object. The copy takes this one's name, local place and active flag,
    /// but nothing else that changed after the template ran. Throws when no template made it.
    Object& Clone(Object* parent = nullptr) const;
    /// Takes effect at the end of the frame, children included.
    void Destroy();
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    int layer = Layer::standard;
    void SetLayerRecursively(int newLayer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Components below are enabled or disabled before this returns.
    void SetActive(bool active);

    // The tree.

    Object* parent() const { return _parent; }
    Object& root();
    const std::vector<Object*>& children() const { return _children; }
    /// Keeps the place in the world unless told otherwise. Null makes this a root.
    void SetParent(Object* parent, bool keepWorldPlace = true);
    /// Among siblings; later widgets are drawn on top. An index past the end means last.
    void SetSiblingIndex(int index);
    /// A child, active or not, by name or by a path such as "body/neck".
    Object* Find(std::string_view path) const;
    /// The first object of that name at any depth below, active or not.
    Object* FindDeep(std::string_view descendantName) const;
    /// The names from the root, joined by "/".
    std::string path() const;

    // The place, relative to the parent and in the world.

    Vec3 localPosition() const { return _position; }
    Quat localRotation() const { return _rotation; }
    Vec3 localScale() const { return _scale; }
    Vec3 localEulerAngles() const { return EulerAngles(_rotation); }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);

    Vec3 position() const { return _parent ? Vec3(matrix()[3]) : _position; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& LookAt(Vec3 point);
    /// Turns about an axis given in world space.
    void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * rotation()); }

    /// From local to world space.
    const Mat4& matrix() const;
    /// The length of each local axis in the world.
    Vec3 worldScale() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(matrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` of a search may be a base class or an interface.

    /// While a scene or template is being built the component wakes when all is built; otherwise at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component),
               {.fixed = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
    }
    , .frame = !requires { requires std::same_as<decltype(&T::Update), Inherited>; }
    , .late = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }});
return *component;
}  // namespace Kestrune

template <class T>
T* Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
}

/// On this object or the nearest above it.
template <class T>
T* GetInParent() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
}

/// On this object, active or not, or else the first below it, depth first.
template <class T>
T* GetInChildren(Inactive inactive = Inactive::skip) const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : _children) {
        if (!child->_activeSelf && inactive == Inactive::skip) continue;
        if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

/// On this object and below it, depth first.
template <class T>
std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::skip) {
    std::vector<T*> all;
    Visit(inactive, [&](Object& object) {
        for (const auto& component : object._components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

const std::vector<std::unique_ptr<Component>>& components() const {
    return _components;
}
/// Calls `visitor` for this object and those below it, parents first. It must not change the tree.
void Visit(Inactive inactive, const std::function<void(Object&)>& visitor);

/// Which updates a component overrides; it is not called for the others.
struct Updates {
    bool fixed, frame, late;
};

private:
friend class Stage;
using Inherited = void (Component::*)();

explicit Object(std::string objectName) : name(std::move(objectName)) {}
void Attach(std::unique_ptr<Component> component, Updates updates);
std::vector<Object*>& siblings();
void RefreshActive();
void Moved();

Object* _parent = nullptr;
std::vector<Object*> _children;  ///< Owned.
std::vector<std::unique_ptr<Component>> _components;
Template _template;
Vec3 _position;
Quat _rotation;
Vec3 _scale{1};
mutable Mat4 _matrix;
mutable bool _matrixStale = true;
bool _activeSelf = true;
bool _activeInHierarchy = true;
bool _kept = false;
}
;

/// `SetActive` for a reference that a scene may leave unset.
inline void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}
inline void SetActive(Component* component, bool active) {
    if (component) component->object().SetActive(active);
}

}  // namespace Kestrune
