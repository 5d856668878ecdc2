/*
 * Turns simple offsets and sizes into the anchors, pivot, position and size of a rectangle. The
 * named corners and sides go through Held, while Fill and the bands stretch with the parent. A
 * Place is a plain value: Moved and the grid helpers return changed copies, and nothing reaches a
 * widget until ApplyTo.
 */
#include "scenes/kit/place.h"

namespace Kestrune::Kit {
namespace {

Place Held(Vec2 point, float x, float y, float w, float h) {
    // Only a right or top edge flips the sign, so TopRight(20, 24, w, h) has the position (-20,
    // -24). Moved adds to that result, and so counts right and up from any edge.
    return {point, point, point, {point.x == 1 ? -x : x, point.y == 1 ? -y : y}, {w, h}};
}

}  // namespace

Place Place::Moved(float x, float y) const {
    return {anchorMin, anchorMax, pivot, position + Vec2(x, y), size};
}

Place Place::Cell(int index, int columns, float gap) const {
    // Index 3 in 2 columns is column 1, row 1; `columns` must not be 0.
    return Beside(index % columns, gap).Below(index / columns, gap);
}

Place Place::InRow(int index, int count, float gap) const {
    // Three boxes 108 wide with a gap of 12 stand at -120, 0 and 120.
    return Moved((float(index) - float(count - 1) / 2) * (size.x + gap), 0);
}

void Place::ApplyTo(RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

Place TopLeft(float x, float y, float w, float h) {
    return Held({0, 1}, x, y, w, h);
}
Place Top(float x, float y, float w, float h) {
    return Held({0.5f, 1}, x, y, w, h);
}
Place TopRight(float x, float y, float w, float h) {
    return Held({1, 1}, x, y, w, h);
}
Place Left(float x, float y, float w, float h) {
    return Held({0, 0.5f}, x, y, w, h);
}
Place Centre(float x, float y, float w, float h) {
    return Held({0.5f, 0.5f}, x, y, w, h);
}
Place Right(float x, float y, float w, float h) {
    return Held({1, 0.5f}, x, y, w, h);
}
Place BottomLeft(float x, float y, float w, float h) {
    return Held({0, 0}, x, y, w, h);
}
Place Bottom(float x, float y, float w, float h) {
    return Held({0.5f, 0}, x, y, w, h);
}
Place BottomRight(float x, float y, float w, float h) {
    return Held({1, 0}, x, y, w, h);
}
Place Sized(float w, float h) {
    return Centre(0, 0, w, h);
}

Place Fill(float inset) {
    return Fill(inset, inset, inset, inset);
}

Place Fill(float left, float top, float right, float bottom) {
    // The size is what the parent's gains, hence negative for insets: Fill(52, 2, 14, 2) gives the
    // position (19, 0) and the size (-66, -4).
    return {{0, 0}, {1, 1}, Vec2(0.5f), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}

Place TopBand(float y, float h, float inset) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * inset, h}};
}

Place BottomBand(float y, float h, float inset) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * inset, h}};
}

}  // namespace Kestrune::Kit
