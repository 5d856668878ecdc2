/*
 * Makes the basic pieces of an interface: canvases, groups, rows, images and labels. Nearly all go
 * through AddGroup, which adds a named child and applies its Place, after which the caller adds a
 * component and returns it for further changes. AddCanvas also puts a translator on its object,
 * and AddLabel looks for that among the label's parents, so the canvas has to exist before its
 * labels. Rows and columns carry a Stack, which sets their children's positions along one axis.
 */
#include "player_data/messages/scene_texts.h"
#include "player_data/messages/translator_manager.h"
#include "player_data/sound/fsounds.h"
#include "scenes/kit/kit.h"

namespace Kestrune::Kit {
namespace {

/// Lines up the active children of its object.
class Stack : public Widget {
public:
    /// `start` is the share of the spare room that lies before the first child.
    Stack(bool vertical, float gap, float start) : _axis(vertical ? 1 : 0), _gap(gap), _start(start) {}

    void OnEnable() override { Arrange(); }
    // Repeated each frame, so that children added, hidden or resized later close up without anyone
    // telling the stack.
    void LateUpdate() override { Arrange(); }

private:
    template <class Visitor>
    void ForEachShown(Visitor visit) const {
        // Hidden children and those without a RectTransform are passed over, so they leave no gap.
        // Both passes of Arrange use this, and so measure and place the same set.
        for (const Object* child : object().children()) {
            if (auto* rect = child->activeSelf() ? child->Get<RectTransform>() : nullptr) visit(*rect);
        }
    }

    void Arrange() const {
        // Starts one gap short, since n children have n - 1 gaps between them. Three of 40 with a
        // gap of 10 give 140.
        float length = -_gap;
        ForEachShown([&](const RectTransform& rect) { length += rect.sizeDelta[_axis] + _gap; });

        const bool downward = _axis == 1;
        // With `start` at 0.5 and a length of 140, the children begin at -70, -20 and 30 from the
        // middle. A column counts from the top instead, so its anchor, pivot and sign are turned
        // round. The other axis is left as the child's Place set it.
        float before = -length * _start;
        ForEachShown([&](RectTransform& rect) {
            rect.anchorMin[_axis] = rect.anchorMax[_axis] = downward ? 1 - _start : _start;
            rect.pivot[_axis] = downward ? 1 : 0;
            rect.anchoredPosition[_axis] = downward ? -before : before;
            before += rect.sizeDelta[_axis] + _gap;
        });
    }

    int _axis;
    float _gap;
    float _start;
};

}  // namespace

Canvas& AddCanvas(std::string name, int sortOrder, Object* parent) {
    // The handler is shared by all canvases. Without this test each new canvas would add another
    // click sound.
    if (Control::onSilentClick.empty()) {
        Control::onSilentClick.Add([] { FSounds::instance().PlaySound(ESoundType::click); });
    }

    Object& object = Object::Create(std::move(name), parent);
    Fill().ApplyTo(object.Add<RectTransform>());
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;

    // Labels are placed in the player's language at once, so that no translation overwrites what the game then sets.
    TranslatorManager::LoadLanguage();
    auto& translator = object.Add<TranslatorManager>();
    translator.lastIdioma = TranslatorManager::idioma;
    // An empty list, as opposed to none, is what lets AddLabel register its labels here.
    translator.textItems.emplace();
    return canvas;
}

RectTransform& AddGroup(Parent parent, std::string name, Place place) {
    auto& rect = parent.object.AddChild(std::move(name)).Add<RectTransform>();
    place.ApplyTo(rect);
    return rect;
}

RectTransform& AddRow(Parent parent, std::string name, Place place, float gap, Align align) {
    RectTransform& row = AddGroup(parent, std::move(name), place);
    // Halving the enumerator's value turns 0, 1 and 2 into shares of 0, 0.5 and 1.
    row.object().Add<Stack>(false, gap, float(align) / 2);
    return row;
}

RectTransform& AddColumn(Parent parent, std::string name, Place place, float gap, VerticalAlign align) {
    RectTransform& column = AddGroup(parent, std::move(name), place);
    column.object().Add<Stack>(true, gap, float(align) / 2);
    return column;
}

Image& AddPanel(Parent parent, std::string name, Place place, Surface surface) {
    Image& panel = AddImage(parent, std::move(name), SpriteOf(surface), place);
    // Must follow AddImage, which turns this off. A panel catches the pointer, while a plain image
    // lets it through.
    panel.raycastTarget = true;
    return panel;
}

Image& AddImage(Parent parent, std::string name, Sprite sprite, Place place, Color color) {
    auto& image = AddGroup(parent, std::move(name), place).object().Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Image& AddIcon(Parent parent, std::string name, std::string_view icon, Place place, Color color) {
    Image& image = AddImage(parent, std::move(name), Icon(icon), place, color);
    image.preserveAspect = true;
    return image;
}

RawImage& AddRawImage(Parent parent, std::string name, Place place) {
    auto& image = AddGroup(parent, std::move(name), place).object().Add<RawImage>();
    image.raycastTarget = false;
    return image;
}

Text& AddLabel(Parent parent, std::string name, std::string_view key, Place place, TextStyle style) {
    auto& label = AddGroup(parent, std::move(name), place).object().Add<Text>();
    label.font = style.font;
    label.fontSize = style.size;
    label.color = style.color;
    label.align = style.align;
    label.verticalAlign = style.verticalAlign;
    label.outline = style.outline;
    // Without a key the text belongs to the caller, and no translation is registered for it.
    if (key.empty()) return label;

    const Phrase phrase = SceneTexts::Find(key);
    label.text = phrase();
    if (auto* translator = parent.object.GetInParent<TranslatorManager>(); translator && translator->textItems) {
        // Drops entries whose label is gone, so that the list does not keep growing as labels come
        // and go.
        std::erase_if(*translator->textItems, [](const TextItem& item) { return !item.textUI; });
        translator->textItems->push_back({label, phrase.english, phrase.chinese});
    }
    return label;
}

Text& AddRibbon(Parent parent, std::string name, std::string_view key, Place place) {
    // The given name goes to the label, which is also what is returned; the image behind it is
    // called "Ribbon".
    Image& ribbon = AddImage(parent, "Ribbon", SpriteOf(Surface::ribbon), place);
    return AddLabel(ribbon, std::move(name), key, Fill(38, 5, 38, 19), kHeading.In(kWhite));
}

Image& AddDivider(Parent parent, Place place) {
    const Place rule{{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {}, {0, 2}};
    return AddImage(AddGroup(parent, "Divider", place), "Rule", {}, rule, Color::Hex(0xe0caa0));
}

}  // namespace Kestrune::Kit
