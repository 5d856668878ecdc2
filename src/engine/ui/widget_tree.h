#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/space.h"

namespace Kestrune {

/// An object of a canvas, with all that its ancestors hand down to it.
struct ShownWidget {
    Object* object = nullptr;
    Space space;
    Rect clip;  ///< In pixels.
    Color tint;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool dimmed = false;  ///< It is part of a control that is switched off.

    Rect visibleRect() const { return Intersection(space.Bounds(space.rect), clip); }
    bool hasHandler() const;
    /// A finger at `pixel` would stop here, if nothing lay on top.
    bool Catches(Vec2 pixel) const;
};

/// Drawing adds the looks that touches ignore: pressed, dimmed, springing up.
enum class Purpose { touch, drawing };

/// Every object of every canvas that is active and not faded right out, back to front.
std::vector<ShownWidget> ListShownWidgets(Purpose purpose);
const ShownWidget* TopmostAt(const std::vector<ShownWidget>& widgets, Vec2 pixel);

/// The object's first enabled component that is a `T`.
template <class T>
T* Running(const Object& object) {
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

/// The nearest object with a running `T`, from `object` up.
template <class T>
Object* NearestWith(Object* object) {
    while (object && !Running<T>(*object)) object = object->parent();
    return object;
}

}  // namespace Kestrune
