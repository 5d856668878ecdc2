#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Kestrune {

class Collider;
class Object;

/// Behaviour attached to an object, which owns it. Make one with `Object::Add`.
///
/// Its life: `Awake` when its object is first active, `OnEnable`, `Start` before its first update, the updates,
/// `OnDisable`, `OnDestroy`. Components update in the order in which they were made.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet set while the constructor runs.
    Object& object() const { return *_object; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an active object.
    bool isActiveAndEnabled() const { return _running; }

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or this component is destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// A collider on this object and `other` began or ceased to overlap, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Two solid colliders began to touch.
    virtual void OnCollisionEnter(Collider& /*other*/) {}

private:
    friend class Object;
    friend class Stage;

    /// Brings the life cycle in line with the enabled and active flags.
    void Refresh();

    Object* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
};

}  // namespace Kestrune
