#include "engine/scene/scene.h"

#include <map>
#include <optional>

#include "engine/scene/stage.h"

namespace Kestrune::Scene {
namespace {

constexpr int kBackgroundFrames = 12;

struct Request {
    std::string name;
    int framesLeft = 0;
    std::shared_ptr<Loading> loading = std::make_shared<Loading>();
};

std::map<std::string, Builder, std::less<>> builders;
std::string present;
std::optional<Request> request;

std::shared_ptr<const Loading> Ask(std::string_view name, int frames) {
    if (!Exists(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return std::make_shared<Loading>();
    }
    request = Request{std::string(name), frames};
    return request->loading;
}

}  // namespace

void Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool Exists(std::string_view name) {
    return builders.contains(name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

void Load(std::string_view name) {
    Ask(name, 0);
}

std::shared_ptr<const Loading> LoadInBackground(std::string_view name) {
    return Ask(name, kBackgroundFrames);
}

void ChangeIfAsked() {
    if (!request) return;
    if (request->framesLeft > 0) {
        // The bar is full for the last frame, which stays on the screen while the scene is built.
        request->loading->progress = 1 - float(--request->framesLeft) / kBackgroundFrames;
        return;
    }
    const Request due = *std::exchange(request, std::nullopt);
    Stage::Get().Clear(/*keptToo=*/false);
    present = due.name;
    Log::Guarded(present, [] { Build(builders.at(present)); });
    due.loading->isDone = true;
    Log::Guarded(present, [] { onLoaded.Raise(present); });
}

const std::string& name() {
    return present;
}

void Build(const std::function<void()>& build) {
    Stage::Get().Build(build);
}

const std::vector<Object*>& roots() {
    return Stage::Get().roots();
}

Object* Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    for (Object* start : FindAllWhere([&](const Object& object) { return object.name == name.substr(0, slash); })) {
        Object* found = slash == name.npos ? start : start->Find(name.substr(slash + 1));
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

std::vector<Object*> FindAllWhere(const std::function<bool(const Object&)>& test) {
    std::vector<Object*> all;
    for (Object* root : roots()) {
        root->Visit(Inactive::skip, [&](Object& object) {
            if (object.activeInHierarchy() && test(object)) all.push_back(&object);
        });
    }
    return all;
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
    return FindAllWhere([tag](const Object& object) { return object.tag == tag; });
}

int objectCount() {
    int count = 0;
    for (Object* root : roots()) root->Visit(Inactive::include, [&](Object&) { ++count; });
    return count;
}

}  // namespace Kestrune::Scene
