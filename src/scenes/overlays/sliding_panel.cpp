/*
 * Makes panels that slide in from beyond an edge. A widget is laid out where it should be shown;
 * MakeSliding then shifts it out by the distance from TravelFrom and leaves a child, "Travel",
 * that marks the way back.
 */
#include "scenes/overlays/sliding_panel.h"

#include "engine/scene/scene.h"
#include "world_ui/messages/text_writer.h"

namespace Kestrune::Kit {
namespace {

// Distances are worked out for this size, so a panel is also out of sight on smaller canvases.
const Vec2 kLargestCanvas{1720, 1000};
constexpr float kClearance = 70;  ///< For the shadow, and a ribbon or a button that juts out.
constexpr float kSlideSeconds = 0.45f;
constexpr float kSecondsPerCharacter = 0.016f;
constexpr float kTypingVolume = 0.35f;

/// The way from beyond an edge to where `rect` is laid out.
Vec2 TravelFrom(Edge edge, const RectTransform& rect) {
    // With anchor and pivot at 0.5, a panel 320 high and 30 above the centre has its lower side at
    // -130. From the top it travels 500 + 130 + 70 = 700, so it waits with that side at 570, 70
    // beyond the edge at 500. The size must come from sizeDelta alone, hence no stretching.
    const Vec2 lowerLeft = rect.anchoredPosition - rect.pivot * rect.sizeDelta;
    const Vec2 fromBelow = rect.anchorMin * kLargestCanvas + lowerLeft + rect.sizeDelta + kClearance;
    const Vec2 fromAbove = (1.f - rect.anchorMin) * kLargestCanvas - lowerLeft + kClearance;
    switch (edge) {
        case Edge::left: return {fromBelow.x, 0};
        case Edge::right: return {-fromAbove.x, 0};
        case Edge::bottom: return {0, fromBelow.y};
        case Edge::top: return {0, -fromAbove.y};
    }
    return {};
}

}  // namespace

UIPanel& AddSlidingPanel(Parent canvas, std::string name, Place shown, Edge from) {
    return MakeSliding(AddPanel(canvas, std::move(name), shown), from);
}

UIPanel& MakeSliding(Widget& widget, Edge from) {
    const Vec2 travel = TravelFrom(from, widget.rectTransform());
    widget.rectTransform().anchoredPosition -= travel;
    AddGroup(widget, "Travel", Centre(travel.x, travel.y, 0, 0));
    auto& panel = widget.object().Add<UIPanel>();
    panel.time = kSlideSeconds;
    panel.timePerCharacter = kSecondsPerCharacter;
    return panel;
}

void AddTextWriter() {
    // Lets several builders ask for the typewriter without a second one being made.
    if (Scene::FindFirst<TextWriter>()) return;
    Object& object = Object::Create("TextWriter");
    object.Add<AudioSource>().volume = kTypingVolume;
    object.Add<TextWriter>().textAudioClip = AudioClip::Load("typing");
}

}  // namespace Kestrune::Kit
