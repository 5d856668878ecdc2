#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace Kestrune::Kit {

// For words on cream; each has a contrast of 4.5 to 1 or more.
inline constexpr Color kInk = Color::Hex(0x43291a);
inline constexpr Color kSoftInk = Color::Hex(0x755638);
inline constexpr Color kGreen = Color::Hex(0x256c3a);
inline constexpr Color kBrown = Color::Hex(0x8a5530);
inline constexpr Color kRed = Color::Hex(0xa93528);

// For bars and marks, and for words on dark glass.
inline constexpr Color kCream = Color::Hex(0xfbf1da);
inline constexpr Color kGold = Color::Hex(0xffc93c);
inline constexpr Color kBlue = Color::Hex(0x49b2f5);
inline constexpr Color kLeaf = Color::Hex(0x69bd4b);
inline constexpr Color kOrange = Color::Hex(0xfb9433);
inline constexpr Color kCoral = Color::Hex(0xf2604f);
inline constexpr Color kPurple = Color::Hex(0xa97be0);

inline constexpr float kMargin = 20;  ///< Between the screen's edge and what stands beside it.

/// Canvas sort orders.
inline constexpr int kScreenOrder = 0, kPanelOrder = 10, kSignalOrder = 20, kMessageOrder = 30;

/// The font sizes that texts are placed in, in either font, and what each becomes at the player's small and big
/// settings. No adapted size is itself a placed size, so adapting twice changes nothing.
struct TextSize {
    int placed, small, big;
};
inline constexpr TextSize kTextSizes[] = {{22, 21, 24}, {26, 23, 29}, {32, 30, 35}, {40, 37, 43}};

struct TextStyle {
    Font font;
    int size;
    Color color = kInk;
    Align align = Align::centre;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    Color outline = kClear;

    constexpr TextStyle Left() const { return {font, size, color, Align::left, verticalAlign, outline}; }
    constexpr TextStyle Right() const { return {font, size, color, Align::right, verticalAlign, outline}; }
    constexpr TextStyle Top() const { return {font, size, color, align, VerticalAlign::top, outline}; }
    constexpr TextStyle Bold() const { return {Font::bold, size, color, align, verticalAlign, outline}; }
    constexpr TextStyle In(Color tint) const { return {font, size, tint, align, verticalAlign, outline}; }
    /// Light and inked round, to be read straight over the world.
    constexpr TextStyle Outlined(Color tint = kWhite) const {
        return {Font::bold, size, tint, align, verticalAlign, Color::Hex(0x2a1a0e)};
    }
};

// A line wants a box 1.2 times its size high. A text shrinks to fit its box, but never below 20.
inline constexpr TextStyle kSmall{Font::regular, 22, kSoftInk};
inline constexpr TextStyle kBody{Font::regular, 26};
inline constexpr TextStyle kStrong{Font::bold, 26};
inline constexpr TextStyle kHeading{Font::bold, 32};
inline constexpr TextStyle kTitle{Font::bold, 40};
inline constexpr TextStyle kHuge{Font::bold, 72};

enum class Surface {
    panel,          ///< Cream, with a shadow: the ground for everything else.
    card,           ///< A lighter tile on a panel.
    cardSelected,   ///< The same, edged in green.
    well,           ///< A sunken patch on a panel: slots, pictures, bar tracks.
    field,          ///< White and sunken, for typing.
    glass,          ///< Dark and see-through, for light words over the world.
    glassSelected,  ///< The same in green, edged in gold.
    ribbon,
    // White, to be tinted.
    rounded,
    pill,
    frame,  ///< An outline alone.
    bar,
    disc,
    ring,
    glow,
    fade,  ///< Solid at the top and clear at the bottom.
    rays,
};

/// Green is for the one main action of a screen, brown for the others, cream for choices and coloured icons, red for
/// what cannot be undone, gold for rewards.
enum class Tone { green, brown, cream, red, gold };

Sprite SpriteOf(Surface surface);
Sprite ButtonSprite(Tone tone);
Sprite RoundSprite(Tone tone);

/// A picture of `assets/textures/ui/icons` (coloured) or `ui/glyphs` (white, to be tinted) by its bare name, such as
/// "coin", or any texture by its path. They are drawn by `art/ui`.
Sprite Icon(std::string_view name);

}  // namespace Kestrune::Kit
