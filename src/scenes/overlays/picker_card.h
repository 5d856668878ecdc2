#pragma once

#include "scenes/kit/kit.h"

namespace Kestrune {

/// A card that can be tapped, edged by the image "BGPanel" that a picker colours.
inline Button& AddPickerCard(Kit::Parent parent, std::string name, Kit::Place place) {
    using namespace Kit;
    Button& card = AddGroup(parent, std::move(name), place).object().Add<Button>();
    AddImage(card, "BGPanel", SpriteOf(Surface::rounded), Fill(), Color::Hex(0xeedcb6));
    AddImage(card, "Face", SpriteOf(Surface::card), Fill(6));
    return card;
}

}  // namespace Kestrune
