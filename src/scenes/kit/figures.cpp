/*
 * Builds the kit's read-outs from plain groups, images, icons and labels. The counter, amount and
 * bar builders each make a group at the given place, lay their parts out inside it and return the
 * one part that the game will change. AddAttributeBar ends its line with AddBar, and AddWallet
 * sets two counters side by side.
 */
#include "scenes/kit/kit.h"

namespace Kestrune::Kit {
namespace {

constexpr float kBarRim = 2;  ///< Of the track, round the bar.

}  // namespace

Text& AddCounter(Parent parent, std::string name, std::string_view icon, Place place) {
    RectTransform& counter = AddGroup(parent, "Counter", place);
    const float height = counter.height();
    // At a height of 48 the icon reaches from -4 to 52 and covers the glass's left end at 12; the
    // figure starts at 52, where the icon stops.
    AddImage(counter, "Glass", SpriteOf(Surface::glass), Fill(height / 4, 2, 0, 2));
    AddIcon(counter, "Icon", icon, Left(-4, 0, height + 8, height + 8));
    Text& figure = AddLabel(counter, std::move(name), "", Fill(height + 4, 2, 14, 2), kStrong.In(kWhite));
    figure.wrap = false;
    return figure;
}

Text& AddAmount(Parent parent, std::string name, std::string_view icon, Place place, TextStyle style) {
    RectTransform& amount = AddGroup(parent, "Amount", place);
    const float height = amount.height();
    AddIcon(amount, "Icon", icon, Left(0, 0, height, height));
    return AddLabel(amount, std::move(name), "", Fill(height + 8, 0, 0, 0), style.Left());
}

Image& AddBar(Parent parent, std::string name, Place place, Color color) {
    RectTransform& holder = AddGroup(parent, "Bar", place);
    AddImage(holder, "Track", SpriteOf(Surface::pill), Fill(-kBarRim), Color::Hex(0x5a3a1c, 0.4f));
    // The size is fixed from the holder's present one, so narrowing the bar leaves its track as it
    // is.
    return AddImage(holder, std::move(name), SpriteOf(Surface::bar), Left(0, 0, holder.width(), holder.height()),
                    color);
}

Image& AddAttributeBar(Parent parent, std::string name, Attribute attribute, Place place, float barWidth) {
    struct Look {
        std::string word;  ///< Names both the icon and the text.
        Color color;
    };
    static const Look kLooks[] = {{"power", kOrange}, {"stamina", kCoral}, {"focus", kBlue},
                                  {"morale", kGold},  {"fitness", kLeaf},  {"genetics", kPurple}};
    // The enum's number picks the row, so the table must keep the order of Attribute.
    const auto& [word, color] = kLooks[int(attribute)];

    RectTransform& line = AddGroup(parent, word, place);
    const float icon = std::min(line.height(), 36.f);
    AddIcon(line, "Icon", word, Left(0, 0, icon, icon));
    AddLabel(line, "Label", "common." + word, Fill(icon + 8, 0, barWidth + 8, 0), kSmall.Bold().In(kInk).Left());
    // On a line of 370 by 36 the label spans 44 to 182, the track 186 to 370 and the bar 188 to
    // 368. The rim as offset keeps the track inside the line.
    return AddBar(line, std::move(name), Right(kBarRim, 0, barWidth, 18), color);
}

Wallet AddWallet(Parent parent, std::string coinsName, std::string gemsName) {
    RectTransform& wallet = AddGroup(parent, "Wallet", TopRight(kMargin, kMargin + 4, 340, 48));
    return {AddCounter(wallet, std::move(coinsName), "coin", Left(0, 0, 180, 48)),
            AddCounter(wallet, std::move(gemsName), "gem", Right(0, 0, 144, 48))};
}

}  // namespace Kestrune::Kit
