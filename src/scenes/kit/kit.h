#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widgets.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

/// The themed widgets that every screen is built from. `scenes/kit/sampler.cpp` shows them all in use.
///
///     using namespace Kit;
///     ScreenFrame screen = AddScreen("shop.title");
///     Image& panel = AddPanel(screen.canvas, "panelHorse", Right(kMargin, -30, 420, 540));
///     shop.txtName = AddLabel(panel, "txtName", "", TopBand(24, 44), kHeading);
///     AddButton(panel, "Buy", "shop.buy", Bottom(0, 24, 300, 84), Tone::green).onClick.Add(&shop, &Shop::Buy);
///
/// A `key` names a two-language text (see `SceneTexts`), and the widget follows the player's language. An empty key
/// gives an empty text, for the game to fill. An `icon` is a name for `Icon`. A control whose handlers play no sound
/// clicks by itself.
namespace Kestrune::Kit {

/// What a widget is added to: an object, or any component of it.
struct Parent {
    Parent(Object& parent) : object(parent) {}
    Parent(const Component& parent) : object(parent.object()) {}
    template <class T>
    Parent(const Ref<T>& parent) : Parent(*parent) {}

    Object& object;
};

// Structure.

Canvas& AddCanvas(std::string name = "Canvas", int sortOrder = kScreenOrder, Object* parent = nullptr);
/// An empty rectangle.
RectTransform& AddGroup(Parent parent, std::string name, Place place = Fill());
/// These keep their active children side by side, or one below another, closing up when one is hidden.
RectTransform& AddRow(Parent parent, std::string name, Place place, float gap = 16, Align align = Align::centre);
RectTransform& AddColumn(Parent parent, std::string name, Place place, float gap = 12,
                         VerticalAlign align = VerticalAlign::top);

// Pictures and words. Only panels stop touches.

Image& AddPanel(Parent parent, std::string name, Place place, Surface surface = Surface::panel);
/// An empty sprite gives plain colour.
Image& AddImage(Parent parent, std::string name, Sprite sprite, Place place, Color color = kWhite);
/// Keeps the picture's proportions.
Image& AddIcon(Parent parent, std::string name, std::string_view icon, Place place, Color color = kWhite);
RawImage& AddRawImage(Parent parent, std::string name, Place place);
Text& AddLabel(Parent parent, std::string name, std::string_view key, Place place, TextStyle style = kBody);
/// A title on a green ribbon, 72 high and best 300 or more wide; the default straddles a panel's top edge.
/// The text is named `name`, and the ribbon is its parent.
Text& AddRibbon(Parent parent, std::string name, std::string_view key, Place place = Top(0, -30, 400, 72));
/// A thin rule along the middle of `place`.
Image& AddDivider(Parent parent, Place place);

// Controls: at least 56 each way, and 84 for main actions and riding. A button's face is the image on its own
// object; its caption is the child "Text" and its picture the child "Icon".

Button& AddButton(Parent parent, std::string name, std::string_view key, Place place, Tone tone = Tone::brown,
                  std::string_view icon = {});
/// The caption of a button whose words a component writes, named after that component's field.
Text& NameCaption(Button& button, std::string name);
/// A picture alone, on a round or a square face.
Button& AddRoundButton(Parent parent, std::string name, std::string_view icon, Place place, Tone tone = Tone::brown);
Button& AddIconButton(Parent parent, std::string name, std::string_view icon, Place place, Tone tone = Tone::cream);
/// A picture above its caption, as in a menu; best about 140 by 128.
Button& AddTileButton(Parent parent, std::string name, std::string_view key, std::string_view icon, Place place,
                      Tone tone = Tone::cream);
/// An empty list card that can be tapped. Mark the chosen one with `SpriteOf(Surface::cardSelected)`.
Button& AddCard(Parent parent, std::string name, Place place);
/// A round cross on a panel's upper right corner, tagged "CloseBtn".
Button& AddCloseButton(Parent panel, std::string name);
InputField& AddInput(Parent parent, std::string name, std::string_view placeholderKey, Place place);
Toggle& AddToggle(Parent parent, std::string name, std::string_view key, Place place);
Slider& AddSlider(Parent parent, std::string name, Place place, float min, float max, float value);

/// The pictures of an on-screen stick; the scene adds the component that moves them to `base`.
struct Stick {
    RectTransform& base;
    RectTransform& handle;
};
Stick AddStick(Parent parent, std::string name, Place place = BottomLeft(48, 40, 200, 200));

// Figures. The text or bar that is returned bears `name`; its parent holds the whole widget.

/// A figure on dark glass behind an icon, to be read over the world; best about 170 by 48.
Text& AddCounter(Parent parent, std::string name, std::string_view icon, Place place);
/// An icon and a figure on a panel, such as a price or a prize; best about 130 by 40.
Text& AddAmount(Parent parent, std::string name, std::string_view icon, Place place, TextStyle style = kStrong);
/// A bar in a track, full to begin with. Set its `fillAmount`, or its rectangle's width: it is held by its left end,
/// and `rectTransform().width()` is its full width. `place` must not stretch.
Image& AddBar(Parent parent, std::string name, Place place, Color color = kLeaf);

enum class Attribute { power, stamina, focus, morale, fitness, genetics };
/// Icon, name and bar on one line, best about 370 by 36. The bar is exactly `barWidth` wide when full.
Image& AddAttributeBar(Parent parent, std::string name, Attribute attribute, Place place, float barWidth = 180);

// Whole screens.

struct Wallet {
    Text& coins;
    Text& gems;
};
/// Two counters in the upper right corner.
Wallet AddWallet(Parent parent, std::string coinsName = "txtCoins", std::string gemsName = "txtGems");

/// A new canvas with a back button in the upper left corner and a title ribbon; they and a wallet take the top 100.
struct ScreenFrame {
    Canvas& canvas;
    Text& title;
    Button& back;
};
ScreenFrame AddScreen(std::string_view titleKey, std::string backName = "btnBack");

/// Darkens all that lies behind, and keeps touches from it.
Image& AddDimmer(Parent parent, std::string name);

/// A panel that pops up in the middle of a dimmer, under a ribbon unless `titleKey` is empty. It starts active.
struct Dialog {
    Object& root;  ///< Named `name`: show and hide this.
    Image& panel;
    RectTransform& buttons;  ///< A row along the bottom, which takes the panel's lowest 120; add `Sized(220, 84)`.
};
Dialog AddDialog(Parent parent, std::string name, std::string_view titleKey, Vec2 size = {640, 380});

/// Runs `refresh` late in each frame in which `widget` is shown, for a detail that only follows the game's state.
void EachFrame(Parent widget, std::function<void()> refresh);
/// Makes a widget spring up each time that it is shown.
void PopIn(Parent widget);
/// A shout in the middle of a canvas, such as "Well done!", which springs up, shrinks away and destroys itself.
/// `icon` may be empty.
Template Signal(std::string key, std::string icon = {}, float seconds = 1.8f);

}  // namespace Kestrune::Kit
