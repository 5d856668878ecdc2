#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace Kestrune {

/// Owns every object and runs the components' life cycle. The game goes through `Object` and `Scene` instead.
class Stage {
public:
    static Stage& Get();

    void RunStarts();
    void RunFixedUpdates() { Run(_fixedUpdates, &Component::FixedUpdate); }
    void RunUpdates() { Run(_updates, &Component::Update); }
    void RunRoutines();
    void RunLateUpdates() { Run(_lateUpdates, &Component::LateUpdate); }
    void DestroyDoomed();

    /// Destroys the objects of the scene now, and with `keptToo` those that outlive scenes.
    void Clear(bool keptToo);
    void Build(const std::function<void()>& build);
    const std::vector<Object*>& roots() const { return _roots; }

    /// Runs a callback of `component`, logging what it throws under the path of its object.
    template <class Callback>
    static void Call(Component& component, Callback&& callback) {
        try {
            std::invoke(callback, component);
        } catch (const std::exception& error) {
            Log::Failure(component.object().path(), error);
        }
    }

private:
    friend class Component;
    friend class Object;
    using Components = std::vector<Ref<Component>>;

    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        bool stopped = false;
    };

    void Run(Components& components, void (Component::*update)());
    void Resume(RunningRoutine& running);
    void End(Component& component);
    void Delete(Object& object);

    std::vector<Object*> _roots;  ///< Owned.
    Components _unwoken;          ///< Touched while building.
    Components _unstarted;
    Components _fixedUpdates;
    Components _updates;
    Components _lateUpdates;
    std::list<RunningRoutine> _routines;
    std::vector<Ref<Object>> _doomedObjects;
    int _building = 0;
};

}  // namespace Kestrune
