/*
 * Draws a sprite or texture into a widget's rectangle by choosing among the painter's sliced,
 * sector and plain forms. The fill is cut from the rectangle last, after any aspect fitting and
 * margin growth.
 */
#include "engine/ui/image.h"

#include "engine/ui/overlay_painter.h"

namespace Kestrune {

Rect Image::FilledPart(Rect rect) const {
    const float share = Clamp01(fillAmount);
    if (fillMethod == FillMethod::horizontal) rect.size.x *= share;
    if (fillMethod == FillMethod::vertical) {
        // Up is positive, so the lower edge rises to leave the top: a height of 100 filled to 0.25
        // starts at 75.
        rect.min.y += rect.size.y * (1 - share);
        rect.size.y *= share;
    }
    return rect;
}

void Image::Paint(OverlayPainter& painter, Rect rect) const {
    if (fillAmount <= 0 || !HasArea(rect)) return;

    const Sprite& shown = overrideSprite ? overrideSprite : sprite;
    const Picture picture = painter.Find(shown, rect.size);
    // The rectangle is shortened before slicing, so the end pieces keep their size instead of
    // being cut off.
    if (shown.slicing.border != Vec2(0)) return painter.DrawSliced(picture, shown.slicing, FilledPart(rect), color);

    if (preserveAspect && shown) {
        const Vec2 fit = rect.size / picture.size;
        const Vec2 size = picture.size * std::min(fit.x, fit.y);
        rect = {rect.centre() - size / 2.f, size};
    }
    if (shown.slicing.margin > 0) {
        // An unsliced picture's margin grows with it.
        const Vec2 whole = picture.size / shown.slicing.density;
        // Makes the part inside the margin fill the rectangle: with 64 units of picture and a
        // margin of 8, a width of 96 becomes 96 * 64 / 48 = 128.
        const Vec2 size = rect.size * whole / (whole - 2 * shown.slicing.margin);
        rect = {rect.centre() - size / 2.f, size};
    }
    if (fillMethod == FillMethod::radial && fillAmount < 1) {
        painter.DrawSector(picture, rect, fillAmount, color);
    } else {
        // A full radial fill comes here as well, and `FilledPart` leaves its rectangle whole.
        painter.DrawPart(picture, rect, FilledPart(rect), color);
    }
}

void RawImage::Paint(OverlayPainter& painter, Rect rect) const {
    if (texture) painter.DrawPart(painter.Find({.texture = texture}, rect.size), rect, rect, color);
}

}  // namespace Kestrune
