/*
 * Plays the game from text commands, each one JSON object. Execute parses a line and Dispatch
 * picks the work by its "do" field: queries return what they found without running a frame, the
 * other verbs act on the game and answer with an empty object. A bad field is thrown as an
 * exception, which Execute turns into an "error" answer. Window and renderer come into being at
 * the first draw, so a script that never draws needs neither.
 */
#include "app/driver.h"

#include <fstream>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "platform/gles/gles_renderer.h"
#include "platform/window.h"

namespace Kestrune {
namespace {

// In seconds, so a single wait is at most a day: 86400 s, or 5,184,000 frames at 60 fps.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kFarthestSkip = 1e8;
constexpr double kFarthestPoint = 1e6;

// Being noreturn lets Phase end in a call to this without a return value.
[[noreturn]] void Refuse(std::string_view field, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" must be {}", field, expected));
}

// Both bounds are allowed values. The field name serves only the message.
double Number(const Json& value, std::string_view field, double min, double max) {
    if (!value.isNumber() || value.AsDouble() < min || value.AsDouble() > max) {
        Refuse(field, fmt::format("a number from {} to {}", min, max));
    }
    return value.AsDouble();
}

std::string String(const Json& command, std::string_view field) {
    if (!command[field].isString()) Refuse(field, "a string");
    return command[field].AsString();
}

// The size is checked before the elements are read, so neither index can run past the array.
Vec2 Point(const Json& command) {
    const Json::Array& at = command["at"].items();
    if (at.size() != 2) Refuse("at", "[x, y]");
    return {Number(at[0], "x", -kFarthestPoint, kFarthestPoint), Number(at[1], "y", -kFarthestPoint, kFarthestPoint)};
}

TouchPhase Phase(const Json& command) {
    const std::string phase = String(command, "phase");
    if (phase == "down") return TouchPhase::began;
    if (phase == "move") return TouchPhase::moved;
    if (phase == "up") return TouchPhase::ended;
    Refuse("phase", "down, move or up");
}

// Widened to double before rounding, so that the answer prints short: 0.1f is 0.100000001 as a
// double, becomes 100 after scaling and rounding, and ends as 0.1.
Json Rounded(float value) {
    return std::round(double(value) * 1000) / 1000;
}
Json ToJson(Vec3 v) {
    return Json::Array{Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

Json Look() {
    Json::Array widgets;
    for (const WidgetView& view : UiSystem::Describe()) {
        const Rect& rect = view.rect;
        // The engine's y runs upward, the script's downward. On a screen 720 high, a widget from y
        // 600 to 700 gets the top 720 - 700 = 20. Touch turns points back the same way, so a point
        // inside this rectangle can be tapped as it is.
        const Json::Array fromTop{Rounded(rect.min.x), Rounded(float(Screen::height) - rect.max().y),
                                  Rounded(rect.size.x), Rounded(rect.size.y)};
        Json widget = Json::Members{{"name", view.object->name}, {"path", view.object->path()}, {"kind", view.kind},
                                    {"rect", fromTop},           {"text", view.text},           {"hit", view.hit}};
        if (view.kind == "text" || view.size > 0) {
            widget.Set("size", Rounded(view.size))
                .Set("overflow", view.overflow)
                .Set("missing_glyphs", view.missingGlyphs);
        }
        widgets.push_back(std::move(widget));
    }
    return Json::Members{{"scene", Scene::name()}, {"widgets", std::move(widgets)}};
}

Json Find(const std::string& name) {
    Json::Array objects;
    // Names need not be unique, so every match is listed. Posing starts at the object itself and
    // climbs through its parents, before position and forward are read.
    for (Object* object : Scene::FindAllWhere([&](const Object& candidate) { return candidate.name == name; })) {
        // A bone must be where a drawn frame would have it.
        for (Object* above = object; above; above = above->parent()) {
            if (Animator* animator = above->Get<Animator>()) animator->Pose();
        }
        objects.push_back(Json::Members{{"path", object->path()},
                                        {"position", ToJson(object->position())},
                                        {"forward", ToJson(object->forward())}});
    }
    return Json::Members{{"objects", std::move(objects)}};
}

Json AllPrefs() {
    Json::Members entries;
    for (const auto& [key, value] : Prefs::all()) {
        // A preference holds one of several types; the generic lambda makes the matching Json from
        // whichever it is.
        entries.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return Json::Members{{"prefs", std::move(entries)}};
}

}  // namespace

// Members are built in the order of the header, with the game last. It is therefore destroyed
// first, while the renderer still exists, and the renderer goes before its window. One frame runs
// here, ahead of any command.
Driver::Driver(const DriverOptions& options) : _options(options), _game(options.game) {
    RunFrame();
}
// Defined here because the header only declares Window, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::RunFrame(bool draw) {
    Frame::Run(1.0 / _options.fps, [&] {
        if (draw) Draw();
    });
}

void Driver::Wait(double seconds, bool draw) {
    // Rounds to the nearest frame: at 60 fps, 0.5 s gives 30 frames, 0.01 s gives 1, and 0.005 s
    // gives none.
    for (long frames = std::lround(seconds * _options.fps); frames > 0; --frames) RunFrame(draw);
}

void Driver::Tap(Vec2 at) {
    constexpr int kTappingFinger = 1 << 20;  // Free while the script holds others down.
    Touch(kTappingFinger, TouchPhase::began, at);
    // Touch runs a frame after each phase, so the press and the release fall into different
    // frames.
    Touch(kTappingFinger, TouchPhase::ended, at);
}

void Driver::Touch(int finger, TouchPhase phase, Vec2 at) {
    Input::FeedTouch(finger, phase, {at.x, float(Screen::height) - at.y});
    RunFrame();
}

void Driver::Key(std::string key, bool down) {
    Input::FeedKey(std::move(key), down);
    RunFrame();
}

void Driver::Type(std::string text) {
    Input::FeedText(std::move(text));
    RunFrame();
}

// Runs no frame itself; the clock has moved, but the scene is stepped only by a later command.
void Driver::Skip(double hours) {
    Time::Skip(hours * 60 * 60);
}

void Driver::Shot(const std::string& path) {
    if (!_renderer) Draw();  // A software renderer shows the sky alone in its very first frame.
    Draw();
    std::ofstream file(path, std::ios::binary);
    // The flush forces the bytes out before the stream is tested, so a full disk is noticed as
    // well as a path that can't be opened.
    if (!(file << EncodePng(renderer().ReadScreen()) << std::flush)) throw std::runtime_error("cannot write " + path);
}

DrawStats Driver::drawStats() const {
    return _renderer ? _renderer->stats() : DrawStats{};
}

// The window takes the screen size as it is at this first call, and both objects are then kept for
// the driver's life.
RenderDevice& Driver::renderer() {
    if (!_window) _window = std::make_unique<Window>(Screen::width, Screen::height, Window::Mode::offscreen);
    if (!_renderer) _renderer = MakeGlesRenderer();
    return *_renderer;
}

void Driver::Draw() {
    Game::Draw(renderer());
}

void Driver::FinishDrawing() {
    if (_renderer) _renderer->Finish();
}

Json Driver::Execute(std::string_view line) {
    try {
        const std::optional<Json> command = Json::Parse(line);
        if (!command || !command->isObject()) throw std::invalid_argument("a command is one JSON object on a line");
        return Dispatch(*command);
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        return Json::Members{{"error", error.what()}};
    }
}

Json Driver::Dispatch(const Json& command) {
    const std::string verb = String(command, "do");
    if (verb == "look") return Look();
    if (verb == "find") return Find(String(command, "name"));
    if (verb == "prefs") return AllPrefs();
    if (verb == "stats") {
        return Json::Members{{"frame", Time::frameCount()},
                             {"objects", Scene::objectCount()},
                             {"errors", Log::errorCount()},
                             {"draw_calls", drawStats().drawCalls},
                             {"triangles", drawStats().triangles}};
    }

    if (verb == "wait") {
        Wait(Number(command["seconds"], "seconds", 0, kLongestWait), command["draw"].AsBool());
    } else if (verb == "tap") {
        Tap(Point(command));
    } else if (verb == "touch") {
        // All arguments are checked before Touch is entered, so a command with a bad phase or
        // point feeds no input and runs no frame.
        Touch(command["id"].AsInt(), Phase(command), Point(command));
    } else if (verb == "key") {
        if (!command["down"].isBool()) Refuse("down", "true or false");
        Key(String(command, "key"), command["down"].AsBool());
    } else if (verb == "type") {
        Type(String(command, "text"));
    } else if (verb == "skip") {
        // Negative hours are accepted and move the time back.
        Skip(Number(command["hours"], "hours", -kFarthestSkip, kFarthestSkip));
    } else if (verb == "shot") {
        Shot(String(command, "path"));
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", verb));
    }
    return Json::Members{};
}

}  // namespace Kestrune
