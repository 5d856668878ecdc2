#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

/// The present scene, searches through it, and the way to the next.
namespace Kestrune::Scene {

/// Creates and wires the objects of a scene.
using Builder = std::function<void()>;

void Register(std::string name, Builder builder);
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Replaces the scene at the end of the frame; the last request of a frame wins. An unknown name is an error.
void Load(std::string_view name);

struct Loading {
    float progress = 0;  ///< 0..1
    bool isDone = false;
};
/// Lets the present scene run on for a few frames while the progress rises, then replaces it.
std::shared_ptr<const Loading> LoadInBackground(std::string_view name);

const std::string& name();
/// Raised when a scene's components have woken and before they start.
inline Event<const std::string&> onLoaded;

/// Runs `build` and only then wakes what it made, so that it can add components and wire them in any order.
void Build(const std::function<void()>& build);

/// The objects without a parent, those kept across loads included.
const std::vector<Object*>& roots();

/// The first active object of that name, at any depth. A name with "/" goes on from there as a path.
Object* Find(std::string_view name);
/// Every active object that passes `test`, in the order of the tree.
std::vector<Object*> FindAllWhere(const std::function<bool(const Object&)>& test);
std::vector<Object*> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::skip) {
    std::vector<T*> all;
    for (Object* root : roots()) {
        if (!root->activeSelf() && inactive == Inactive::skip) continue;
        for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::skip) {
    for (Object* root : roots()) {
        if (!root->activeSelf() && inactive == Inactive::skip) continue;
        if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

int objectCount();

/// For the main loop.
void ChangeIfAsked();

}  // namespace Kestrune::Scene
