#include "engine/scene/stage.h"

namespace Kestrune {

Stage& Stage::Get() {
    // Never destroyed, so that no component has to outlive the statics that it uses.
    static Stage& stage = *new Stage;
    return stage;
}

void Stage::RunStarts() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (!component || !component->_running || component->_started) continue;
            component->_started = true;
            Call(*component, &Component::Start);
        }
    }
}

void Stage::Run(Components& components, void (Component::*update)()) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    // By index, because an update may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component._running && component._started) Call(component, update);
    }
}

void Stage::RunRoutines() {
    for (RunningRoutine& running : _routines) Resume(running);
    _routines.remove_if([](const RunningRoutine& running) { return running.stopped || running.routine.done(); });
}

void Stage::Resume(RunningRoutine& running) {
    running.stopped |= !running.owner;
    if (!running.stopped) Call(*running.owner, [&](Component&) { running.routine.ResumeIfDue(); });
}

void Stage::DestroyDoomed() {
    while (!_doomedObjects.empty()) {
        // All hear of their end before any is gone, so that they can still reach each other.
        const std::vector<Ref<Object>> objects = std::exchange(_doomedObjects, {});
        for (const Ref<Object>& object : objects) {
            if (!object) continue;
            for (Component* component : object->GetAllInChildren<Component>(Inactive::include)) End(*component);
        }
        for (const Ref<Object>& object : objects) {
            if (object) Delete(*object);
        }
    }
}

void Stage::End(Component& component) {
    if (std::exchange(component._ending, true)) return;
    component.Refresh();
    if (component._awake) Call(component, &Component::OnDestroy);
}

void Stage::Delete(Object& object) {
    // A parting callback may have added components, which the systems must not be left holding.
    for (Component* component : object.GetAllInChildren<Component>(Inactive::include)) End(*component);
    std::erase(object.siblings(), &object);
    delete &object;
}

void Stage::Clear(bool keptToo) {
    for (Object* root : _roots) {
        if (keptToo || !root->_kept) root->Destroy();
    }
    DestroyDoomed();
}

void Stage::Build(const std::function<void()>& build) {
    ++_building;
    try {
        build();
    } catch (...) {
        --_building;
        throw;
    }
    if (--_building > 0) return;
    for (const Ref<Component>& component : std::exchange(_unwoken, {})) {
        if (component) component->Refresh();
    }
}

}  // namespace Kestrune
