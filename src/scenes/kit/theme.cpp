/*
 * Maps the kit's surfaces, tones and picture names to the sprites that draw them. The tone
 * functions build a file name through NameOf, SpriteOf picks from a fixed list, and Icon searches
 * by name. An empty sprite stands for no picture.
 */
#include "scenes/kit/theme.h"

#include "engine/core/assets.h"

namespace Kestrune::Kit {
namespace {

std::string NameOf(Tone tone) {
    // Indexed by the enum's number, so it must keep the order of Tone. The words are also the ends
    // of file names, such as "ui/button_green".
    constexpr const char* kNames[] = {"green", "brown", "cream", "red", "gold"};
    return kNames[int(tone)];
}

}  // namespace

// Borders and margins follow the drawings in art/ui/surfaces.py.
Sprite SpriteOf(Surface surface) {
    switch (surface) {
        case Surface::panel: return Sprite::Load("ui/panel", {Vec2(52), 16});
        case Surface::card: return Sprite::Load("ui/card", {Vec2(26), 6});
        case Surface::cardSelected: return Sprite::Load("ui/card_selected", {Vec2(26), 6});
        case Surface::well: return Sprite::Load("ui/well", {Vec2(14)});
        case Surface::field: return Sprite::Load("ui/field", {Vec2(14)});
        case Surface::glass: return Sprite::Load("ui/glass", {Vec2(22)});
        case Surface::glassSelected: return Sprite::Load("ui/glass_selected", {Vec2(22)});
        case Surface::ribbon: return Sprite::Load("ui/ribbon", {{52, 36}, 4});
        case Surface::rounded: return Sprite::Load("ui/rounded", {Vec2(14)});
        case Surface::pill: return Sprite::Load("ui/pill", {Vec2(32)});
        case Surface::frame: return Sprite::Load("ui/frame", {Vec2(16)});
        case Surface::bar: return Sprite::Load("ui/bar", {Vec2(12)});
        case Surface::disc: return Sprite::Load("ui/disc");
        case Surface::ring: return Sprite::Load("ui/ring");
        case Surface::glow: return Sprite::Load("ui/glow");
        case Surface::fade: return Sprite::Load("ui/fade");
        case Surface::rays: return Sprite::Load("ui/rays");
    }
    // Reached only by a value outside the enum's list.
    return {};
}

Sprite ButtonSprite(Tone tone) {
    return Sprite::Load("ui/button_" + NameOf(tone), {{30, 34}, 8});
}

Sprite RoundSprite(Tone tone) {
    return Sprite::Load("ui/round_" + NameOf(tone), {.margin = 8});
}

Sprite Icon(std::string_view name) {
    if (name.empty()) return {};
    const std::string bare(name);
    // A slash marks a path, which is loaded as it stands.
    if (name.find('/') != name.npos) return Sprite::Load(bare);
    // Glyphs are tried first, so a name found in both folders gives the glyph; any other name is
    // taken to be an icon. Exists needs the folder and extension that Load goes without.
    return Sprite::Load((Assets::Exists("textures/ui/glyphs/" + bare + ".png") ? "ui/glyphs/" : "ui/icons/") + bare);
}

}  // namespace Kestrune::Kit
