#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Kestrune {

class Button;
class Horse;
class Image;
class Object;
class RectTransform;
class Text;
struct Sprite;

/// Helpers that pass over whatever is missing, so that one panel's code serves scenes that leave widgets out.
namespace WUI_Util {

// Widgets.

void SetActive(Object* aT, bool aActive);
void SetRectActive(RectTransform* rect, bool active);
void SetChildActive(Object* parent, std::string_view path, bool active);
/// Shows or hides the button's whole object.
void SetButtomEnabled(Button* aBtn, bool aEnabled);
void SetTextEnabled(Text* text, bool active);
void SetImageAndParentActive(Image* image, bool active);

void SetText(Text* atext, std::string aStr);
/// Of the first text on the button or its active children.
std::string GetButtonText(Button* button);
void SetButtonText(Button* button, std::string text);

/// Sets the override sprite too.
void SetSPrite(Image* image, const Sprite& sprite);
/// Of the image on the button's own object.
void SetSPrite(Button* button, const Sprite& sprite);

/// Of the first text on the object or its active children.
Color GetColorText(Object* object, Color fallback);
void SetColorText(Object* object, Color color);
/// Of the image on the child at that path; black when there is none.
Color GetColorChildImage(Object* aT, std::string_view aChild);
void SetColorChildImage(Object* aT, std::string_view aChild, Color aColor);
/// Of the first image on the object, unless `onlyChildren`, or on its active children.
Color GetColorChildImage(Object* object, bool onlyChildren, Color fallback);
void SetColorChildImage(Object* object, bool onlyChildren, Color color);
/// Keeps a literal path from being taken for `onlyChildren`.
inline void SetColorChildImage(Object* aT, const char* aChild, Color aColor) {
    SetColorChildImage(aT, std::string_view(aChild), aColor);
}
void SetColorImage(Image* image, Color color);
void SetColorParentImage(Image* image, Color color);

// Dressing a horse. `model` holds "horse_Mk8" and "items_Mk8"; a `parent` holds the model as "Mk8".

/// Coat, markings and mane. A catalogue horse's mane colour is first copied into the record.
void SetupHorseDetail(Object* model, Horse* horse);
void SetupHorseDetailRoot(Object* parent, Horse* horse);
void SetDetailHead(Object* model, const Horse* horse);
void SetDetailLegs(Object* model, const Horse* horse);
void SetCrina(Object* model, const Horse* horse);

/// Where an item lies on its piece's texture atlas.
Vec2 GetItemTextureOffSet(int aId);
/// Shows the tack that the horse wears; with `load` that is first read from the preferences.
void SetItems(Object* model, Horse* horse, bool load);
void SetItemsRoot(Object* parent, Horse* horse, bool load);
void SetItemsOff(Object* model);
void SetItemsOff(Object* model, const Horse* horse);
/// Hides the tack by moving it to a layer that the camera does not see.
void SetItemsOffByLayer(Object* model, const Horse* horse, int layer);
void SetIemsLayer(Object* model, const Horse* horse, int layer);

/// Of the object and its direct children only.
void SetLayer(Object* object, int layer);
void SetMainOffSet(Object* object, Vec2 offset, int materialIndex = 0);
void SetMainTexture(Object* object, std::string_view resourcePath);

// Animation and geometry.

void SetIdleAlt(Object* model, bool idleAlt);
/// Of every animator at or below `parent`, active or not. A state, when named, is played from its start.
void SetAnimationsSpeed(Object* parent, float speed, std::string_view state = {});
/// Where a point of the world, raised by `heightOffset`, appears within `canvas`.
Vec3 GetCanvasPos(RectTransform* canvas, Vec3 worldPoint, float heightOffset);
float DistanceXZ(Vec3 a, Vec3 b);

}  // namespace WUI_Util
}  // namespace Kestrune
