/*
 * Maintains the tree of objects: who is below whom, which are active, and where each stands in the
 * world. Parents own their children, and the Stage lists the roots. Place, turn and scale are
 * stored relative to the parent; setters mark matrices stale, and `matrix()` works them out when
 * asked. A change of active flag or parent goes through RefreshActive, which updates the tree's
 * flags and then lets its components react through Component::Refresh.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/stage.h"

namespace Kestrune {

Object& Object::Create(std::string name, Object* parent) {
    Object* object = new Object(std::move(name));
    object->_parent = parent;
    object->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    object->siblings().push_back(object);
    return *object;
}

Object& Object::Instantiate(std::string name, Template build, Object* parent) {
    Object& object = Create(std::move(name), parent);
    object._template = std::move(build);
    Stage::Get().Build([&] { object._template(object); });
    return object;
}

Object::~Object() {
    for (Object* child : _children) delete child;
}

// Runs the template again instead of copying the tree: beyond the name, local place and active
// flag of the top object, changes made since do not carry over.
Object& Object::Clone(Object* parent) const {
    if (!_template) throw std::logic_error(path() + " was not made from a template and cannot be copied");
    Object* copy = nullptr;
    // The outer Build holds back waking until the copy's name, place and active flag are set as
    // well.
    Stage::Get().Build([&] {
        copy = &Instantiate(name, _template, parent);
        copy->name = name;
        copy->SetLocalPosition(_position).SetLocalRotation(_rotation).SetLocalScale(_scale).SetActive(_activeSelf);
    });
    return *copy;
}

void Object::Destroy() {
    Stage::Get()._doomedObjects.push_back(this);
}

void Object::KeepAcrossScenes() {
    root()._kept = true;
}

void Object::SetLayerRecursively(int newLayer) {
    Visit(Inactive::include, [newLayer](Object& object) { object.layer = newLayer; });
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// Visit goes from parent to child, so each child judges by its parent's new state. Children
// switched off themselves are skipped with all below them, as they are inactive either way.
void Object::RefreshActive() {
    const auto shouldBeActive = [](const Object& object) {
        return object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
    };
    if (_activeInHierarchy == shouldBeActive(*this)) return;

    // The whole tree has its new state before any component hears of it.
    Visit(Inactive::skip, [&](Object& object) { object._activeInHierarchy = shouldBeActive(object); });
    for (Component* component : GetAllInChildren<Component>()) component->Refresh();
}

Object& Object::root() {
    return _parent ? _parent->root() : *this;
}

std::vector<Object*>& Object::siblings() {
    return _parent ? _parent->_children : Stage::Get()._roots;
}

void Object::SetParent(Object* parent, bool keepWorldPlace) {
    for (const Object* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(path() + " cannot be put below itself");
    }
    const Vec3 oldPosition = position(), oldScale = worldScale();
    const Quat oldRotation = rotation();
    // `siblings()` goes by `_parent`, so the old list has to be left before the parent changes and
    // the new one entered after.
    std::erase(siblings(), this);
    _parent = parent;
    siblings().push_back(this);
    Moved();
    if (keepWorldPlace) {
        SetPosition(oldPosition).SetRotation(oldRotation);
        // worldScale gives lengths without a sign, so the local sign is put back. A root with
        // scale -2, put below a parent of scale 4, gets -1 * 2 / 4 = -0.5.
        SetLocalScale(glm::sign(_scale) * oldScale / (parent ? parent->worldScale() : Vec3(1)));
    }
    RefreshActive();
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& all = siblings();
    std::erase(all, this);
    // Clamped after the removal: among three siblings index 9 becomes 2, the last place, and -1
    // becomes 0.
    all.insert(all.begin() + std::clamp(index, 0, int(all.size())), this);
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        // If the rest of the path leads nowhere, the next child of the same name is tried.
        if (Object* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindDeep(std::string_view descendantName) const {
    for (Object* child : _children) {
        if (Object* found = child->name == descendantName ? child : child->FindDeep(descendantName)) return found;
    }
    return nullptr;
}

std::string Object::path() const {
    return _parent ? _parent->path() + "/" + name : name;
}

Object& Object::SetLocalPosition(Vec3 position) {
    _position = position;
    Moved();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    Moved();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Moved();
    return *this;
}

Quat Object::rotation() const {
    return _parent ? _parent->rotation() * _rotation : _rotation;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse; normalizing keeps rounding errors from
    // building up.
    return SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation));
}

Object& Object::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - position());
    return direction == Vec3{} ? *this : SetRotation(LookRotation(direction));
}

const Mat4& Object::matrix() const {
    if (_matrixStale) {
        _matrix = Compose(_position, _rotation, _scale);
        // Asking the parent freshens everything above first, so a fresh matrix has only fresh ones
        // above it. Moved relies on this when it stops early.
        if (_parent) _matrix = _parent->matrix() * _matrix;
        _matrixStale = false;
    }
    return _matrix;
}

Vec3 Object::worldScale() const {
    const Mat4& axes = matrix();
    return {Length(Vec3(axes[0])), Length(Vec3(axes[1])), Length(Vec3(axes[2]))};
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    return glm::inverse(glm::mat3(matrix())) * (world - position());
}

/// Below a stale matrix all are stale, so the walk can stop there.
void Object::Moved() {
    if (std::exchange(_matrixStale, true)) return;
    for (Object* child : _children) child->Moved();
}

void Object::Visit(Inactive inactive, const std::function<void(Object&)>& visitor) {
    visitor(*this);
    for (Object* child : _children) {
        if (child->_activeSelf || inactive == Inactive::include) child->Visit(inactive, visitor);
    }
}

void Object::Attach(std::unique_ptr<Component> component, Updates updates) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    Stage& stage = Stage::Get();
    if (updates.fixed) stage._fixedUpdates.push_back(added);
    if (updates.frame) stage._updates.push_back(added);
    if (updates.late) stage._lateUpdates.push_back(added);
    // Comes last, as it may run Awake and OnEnable at once, and these may need `object()` or
    // attach more components.
    added.Refresh();
}

}  // namespace Kestrune
