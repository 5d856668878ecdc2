#pragma once

#include "engine/ui/rect_transform.h"

/// Where a widget goes in its parent, in the units of a 1280 by 720 screen.
namespace Kestrune::Kit {

struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, size;

    /// By x to the right and y up.
    Place Moved(float x, float y) const;
    /// The place `index` steps to the right of this one, or below it.
    Place Beside(int index, float gap = 12) const { return Moved(float(index) * (size.x + gap), 0); }
    Place Below(int index, float gap = 12) const { return Moved(0, -float(index) * (size.y + gap)); }
    /// In a grid that starts here and is read like a page.
    Place Cell(int index, int columns, float gap = 12) const;
    /// One of `count` side by side, centred on this one.
    Place InRow(int index, int count, float gap = 12) const;

    void ApplyTo(RectTransform& rect) const;
};

// A box of width w and height h, held by one of its corners, sides or its centre to the same point of the parent.
// From an edge, x and y count inward. From a middle, x counts to the right and y up.

Place TopLeft(float x, float y, float w, float h);
Place Top(float x, float y, float w, float h);
Place TopRight(float x, float y, float w, float h);
Place Left(float x, float y, float w, float h);
Place Centre(float x, float y, float w, float h);
Place Right(float x, float y, float w, float h);
Place BottomLeft(float x, float y, float w, float h);
Place Bottom(float x, float y, float w, float h);
Place BottomRight(float x, float y, float w, float h);
/// Centred; also for the children of a row or column, which places them itself.
Place Sized(float w, float h);

// Boxes that stretch with the parent.

Place Fill(float inset = 0);
Place Fill(float left, float top, float right, float bottom);
/// The parent's width less `inset` at each side, `y` from its top or bottom.
Place TopBand(float y, float h, float inset = 24);
Place BottomBand(float y, float h, float inset = 24);

}  // namespace Kestrune::Kit
