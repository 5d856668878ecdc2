/*
 * Reads and changes widgets, colours, layers and animators through pointers that may be null.
 * Small finders look up a text or an image and give null when there is none, and the setters pass
 * that on to one last check, so callers need none of their own. Getters answer for a missing
 * widget with a fallback colour or an empty string.
 */
#include "world_ui/helpers/wui_util.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/ui/widgets.h"

namespace Kestrune::WUI_Util {
namespace {

Text* TextIn(Object* object) {
    return object ? object->GetInChildren<Text>() : nullptr;
}

Text* CaptionOf(Button* button) {
    return button ? TextIn(&button->object()) : nullptr;
}

Image* ImageOn(Object* object) {
    return object ? object->Get<Image>() : nullptr;
}

Image* ImageAt(Object* parent, std::string_view path) {
    return parent ? ImageOn(parent->Find(path)) : nullptr;
}

Image* FirstImageIn(Object* object, bool onlyChildren) {
    if (!object) return nullptr;
    for (Image* image : object->GetAllInChildren<Image>()) {
        // The search begins with the object itself, so its own image has to be passed over when
        // only children count.
        if (!onlyChildren || &image->object() != object) return image;
    }
    return nullptr;
}

Color ColorOf(const Graphic* graphic, Color fallback) {
    return graphic ? graphic->color : fallback;
}

}  // namespace

void SetActive(Object* aT, bool aActive) {
    // The outer function has the same name, so its namespace is spelled out to keep this call from
    // meaning itself.
    Kestrune::SetActive(aT, aActive);
}

void SetRectActive(RectTransform* rect, bool active) {
    Kestrune::SetActive(rect, active);
}

void SetChildActive(Object* parent, std::string_view path, bool active) {
    if (parent) Kestrune::SetActive(parent->Find(path), active);
}

void SetButtomEnabled(Button* aBtn, bool aEnabled) {
    Kestrune::SetActive(aBtn, aEnabled);
}

void SetTextEnabled(Text* text, bool active) {
    Kestrune::SetActive(text, active);
}

void SetImageAndParentActive(Image* image, bool active) {
    if (!image) return;
    Kestrune::SetActive(image->object().parent(), active);
    image->object().SetActive(active);
}

void SetText(Text* atext, std::string aStr) {
    if (atext) atext->text = std::move(aStr);
}

std::string GetButtonText(Button* button) {
    const Text* caption = CaptionOf(button);
    // An empty caption and a missing one look the same to the caller.
    return caption ? caption->text : "";
}

void SetButtonText(Button* button, std::string text) {
    SetText(CaptionOf(button), std::move(text));
}

void SetSPrite(Image* image, const Sprite& sprite) {
    if (image) image->SetSprite(sprite);
}

void SetSPrite(Button* button, const Sprite& sprite) {
    if (button) SetSPrite(ImageOn(&button->object()), sprite);
}

Color GetColorText(Object* object, Color fallback) {
    return ColorOf(TextIn(object), fallback);
}

void SetColorText(Object* object, Color color) {
    if (Text* text = TextIn(object)) text->color = color;
}

Color GetColorChildImage(Object* aT, std::string_view aChild) {
    return ColorOf(ImageAt(aT, aChild), kBlack);
}

void SetColorChildImage(Object* aT, std::string_view aChild, Color aColor) {
    SetColorImage(ImageAt(aT, aChild), aColor);
}

Color GetColorChildImage(Object* object, bool onlyChildren, Color fallback) {
    return ColorOf(FirstImageIn(object, onlyChildren), fallback);
}

// Picks its image as the getter does, so a colour read there can be put back as long as the active
// images stay the same.
void SetColorChildImage(Object* object, bool onlyChildren, Color color) {
    SetColorImage(FirstImageIn(object, onlyChildren), color);
}

void SetColorImage(Image* image, Color color) {
    if (image) image->color = color;
}

// Reaches only the image on the direct parent; one further up is not searched for.
void SetColorParentImage(Image* image, Color color) {
    if (image) SetColorImage(ImageOn(image->object().parent()), color);
}

void SetLayer(Object* object, int layer) {
    if (!object) return;
    object->layer = layer;
    for (Object* child : object->children()) child->layer = layer;
}

void SetIdleAlt(Object* model, bool idleAlt) {
    if (!model) return;
    // Animators on inactive objects are left out here, unlike in SetAnimationsSpeed.
    for (Animator* animator : model->GetAllInChildren<Animator>()) animator->SetBool("idleAlt", idleAlt);
}

void SetAnimationsSpeed(Object* parent, float speed, std::string_view state) {
    if (!parent) return;
    for (Animator* animator : parent->GetAllInChildren<Animator>(Inactive::include)) {
        animator->speed = speed;
        // Without a state the animators go on with what they are playing, at the new speed.
        if (!state.empty()) animator->Play(state);
    }
}

Vec3 GetCanvasPos(RectTransform* canvas, Vec3 worldPoint, float heightOffset) {
    const Camera* camera = Camera::main();
    // Zero can also be a real place on the canvas, so a caller cannot tell from it that the canvas
    // or camera is missing.
    if (!canvas || !camera) return {};
    // The height is added before the projection, so it is in world units and not in pixels. The
    // depth of the screen point is dropped.
    return {canvas->ScreenToLocal(Vec2(camera->WorldToScreenPoint(worldPoint + kUp * heightOffset))), 0};
}

float DistanceXZ(Vec3 a, Vec3 b) {
    return Distance(Flat(a), Flat(b));
}

}  // namespace Kestrune::WUI_Util
