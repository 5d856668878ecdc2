/*
 * Puts together the controls a player works: buttons, inputs, toggles, sliders and sticks. Buttons
 * start as a face, an image with a Button on it, and then get a picture, a caption or both, kept
 * clear of the dark lip at the bottom. The other controls are built from child images and labels,
 * whose references are handed to the component that drives them. Colours of captions and glyphs
 * follow from the button's tone.
 */
#include "scenes/kit/kit.h"

namespace Kestrune::Kit {
namespace {

constexpr float kLip = 5;  ///< The dark edge under a button's face, which its content keeps clear of.

constexpr float kIconInset = 16;

/// Keeps a button's picture next to its caption, however long that is, so that the two are centred together.
class BesideCaption : public Widget {
public:
    explicit BesideCaption(Text& caption) : _caption(caption) {}

    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        // Half of the room that the text leaves free lies before it, and the picture moves in by
        // that much. A caption 200 wide with text of 120 gives 16 + 40 - 4 = 52. Text wider than
        // its box counts as no spare room. Running each frame keeps this right when the text
        // changes.
        const float spare = _caption->rectTransform().width() - _caption->extent().x;
        rectTransform().anchoredPosition.x = kIconInset + std::max(spare, 0.f) / 2 - 4;
    }

private:
    Ref<Text> _caption;
};

Color InkOn(Tone tone) {
    return tone == Tone::cream || tone == Tone::gold ? kInk : kWhite;
}

Button& AddFace(Parent parent, std::string name, Sprite sprite, Place place) {
    return AddImage(parent, std::move(name), std::move(sprite), place).object().Add<Button>();
}

Image& AddPicture(Button& button, std::string_view icon, Place place, Tone tone) {
    Image& picture = AddIcon(button, "Icon", icon, place);
    // Only glyphs are tinted, brown on light tones and white on dark. Other pictures keep their
    // own colours.
    if (picture.sprite.path.starts_with("ui/glyphs/")) picture.color = InkOn(tone) == kInk ? kBrown : kWhite;
    return picture;
}

/// A coloured picture takes more of its button than a glyph, which is all ink.
void AddCentredPicture(Button& button, std::string_view icon, Tone tone) {
    // A glyph gets 56% of the button each way and a coloured picture 66%. Both are raised by half
    // the lip, to sit in the middle of the visible face.
    const float rim = Icon(icon).path.starts_with("ui/glyphs/") ? 0.22f : 0.17f;
    AddPicture(button, icon, {Vec2(rim), Vec2(1 - rim), Vec2(0.5f), {0, kLip / 2}, {}}, tone);
}

}  // namespace

Button& AddButton(Parent parent, std::string name, std::string_view key, Place place, Tone tone,
                  std::string_view icon) {
    Button& button = AddFace(parent, std::move(name), ButtonSprite(tone), place);
    // Read after the face has been placed, since the height picks the text style and the picture's
    // size.
    const float height = button.rectTransform().height();
    const TextStyle style = (height >= 80 ? kHeading : kStrong).In(InkOn(tone));
    if (icon.empty()) {
        AddLabel(button, "Text", key, Fill(12, 1, 12, kLip + 1), style);
        return button;
    }

    // A button 80 high gets a picture of 48, and its caption then starts at 16 + 48 + 6 = 70. From
    // about 93 upward the size stays at 56.
    const float size = std::min(height * 0.6f, 56.f);
    Image& picture = AddPicture(button, icon, Left(kIconInset, kLip / 2, size, size), tone);
    Text& caption = AddLabel(button, "Text", key, Fill(kIconInset + size + 6, 1, 14, kLip + 1), style);
    picture.object().Add<BesideCaption>(caption);
    return button;
}

// Renames the first label found in the button, for callers that look it up by name. The button
// must have one, as those from AddButton and AddTileButton do; round and icon buttons have none.
Text& NameCaption(Button& button, std::string name) {
    Text& caption = *button.object().GetInChildren<Text>();
    caption.object().name = std::move(name);
    return caption;
}

Button& AddRoundButton(Parent parent, std::string name, std::string_view icon, Place place, Tone tone) {
    Button& button = AddFace(parent, std::move(name), RoundSprite(tone), place);
    AddCentredPicture(button, icon, tone);
    return button;
}

Button& AddIconButton(Parent parent, std::string name, std::string_view icon, Place place, Tone tone) {
    Button& button = AddFace(parent, std::move(name), ButtonSprite(tone), place);
    AddCentredPicture(button, icon, tone);
    return button;
}

Button& AddTileButton(Parent parent, std::string name, std::string_view key, std::string_view icon, Place place,
                      Tone tone) {
    Button& button = AddFace(parent, std::move(name), ButtonSprite(tone), place);
    // The picture ends 42 above the bottom, just over the caption, whose band starts at 10 and is
    // 30 high.
    AddPicture(button, icon, Fill(12, 11, 12, 42), tone);
    AddLabel(button, "Text", key, BottomBand(kLip + 5, 30, 6), kSmall.Bold().In(InkOn(tone)));
    return button;
}

Button& AddCard(Parent parent, std::string name, Place place) {
    return AddFace(parent, std::move(name), SpriteOf(Surface::card), place);
}

Button& AddCloseButton(Parent panel, std::string name) {
    Button& button = AddRoundButton(panel, std::move(name), "cross", TopRight(-14, -14, 64, 64));
    button.object().tag = "CloseBtn";
    return button;
}

InputField& AddInput(Parent parent, std::string name, std::string_view placeholderKey, Place place) {
    // A panel rather than an image, because the box has to catch the pointer.
    Image& box = AddPanel(parent, std::move(name), place, Surface::field);
    auto& field = box.object().Add<InputField>();
    const Place inside = Fill(16, 4, 16, 4);
    field.placeholder = AddLabel(box, "Placeholder", placeholderKey, inside, kBody.Left().In(Color::Hex(0x85704f)));
    // Shares the placeholder's insets, so that typed text appears exactly where the hint was. The
    // empty key keeps it out of translation.
    field.textComponent = AddLabel(box, "Text", "", inside, kBody.Left());
    return field;
}

Toggle& AddToggle(Parent parent, std::string name, std::string_view key, Place place) {
    auto& toggle = AddGroup(parent, std::move(name), place).object().Add<Toggle>();
    Image& box = AddImage(toggle, "Box", SpriteOf(Surface::field), Left(4, 0, 42, 42));
    toggle.checkMark = AddIcon(box, "Check", "check", Fill(5), kGreen).object();
    // The mark starts hidden, so a new toggle shows as off.
    toggle.checkMark->SetActive(false);
    AddLabel(toggle, "Text", key, Fill(58, 0, 0, 0), kBody.Left());
    return toggle;
}

Slider& AddSlider(Parent parent, std::string name, Place place, float min, float max, float value) {
    constexpr float kHandle = 44;
    auto& slider = AddGroup(parent, std::move(name), place).object().Add<Slider>();
    // The way is narrower than the slider by one handle, 22 at each end, so that the handle stays
    // within the slider at both extremes. A slider 300 wide has a way of 256.
    RectTransform& way = AddGroup(slider, "Way", {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {-kHandle, 20}});
    AddImage(way, "Track", SpriteOf(Surface::well), Fill(-12, 0, -12, 0));
    slider.fill = AddImage(way, "Fill", SpriteOf(Surface::bar), Fill(-10, 2, -10, 2), kLeaf).rectTransform();
    slider.handle = AddImage(way, "Handle", RoundSprite(Tone::green), Sized(kHandle, kHandle)).rectTransform();
    slider.minValue = min;
    slider.maxValue = max;
    // Comes last, once the range and both moving parts are in place for the value to act on.
    slider.SetValue(value);
    return slider;
}

Stick AddStick(Parent parent, std::string name, Place place) {
    // A stick is measured from its centre.
    place.position += (0.5f - place.pivot) * place.size;
    // The position was shifted first, using the old pivot, so the stick stays where the caller put
    // it. With a pivot of 0 and a size of 200 it moves by 100.
    place.pivot = Vec2(0.5f);
    Image& base = AddImage(parent, std::move(name), Sprite::Load("ui/stick_base"), place);
    // The knob is 0.44 of the base, so a base of 200 has one of 88.
    const Vec2 knob = place.size * 0.44f;
    Image& handle = AddImage(base, "Handle", Sprite::Load("ui/stick_handle", {.margin = 8}), Sized(knob.x, knob.y));
    return {base.rectTransform(), handle.rectTransform()};
}

}  // namespace Kestrune::Kit
