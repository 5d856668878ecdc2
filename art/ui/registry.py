"""Decorators that enter a drawing function into the set of pictures, under the function's name."""

from .painter import WHITE, Painter

PICTURES = {}  # path below assets/textures/ui -> function that returns the image

ICON_UNITS = 100
ICON_PIXELS = 128


def picture(path, width, height, density=2):
    """`draw(p)` paints on a sheet of the given size."""

    def enter(draw):
        def make():
            painter = Painter(width, height, density)
            draw(painter)
            return painter.image()

        PICTURES[path] = make
        return draw

    return enter


def _icon_sheet(folder, draw):
    return picture(f"{folder}/{draw.__name__.rstrip('_')}", ICON_UNITS, ICON_UNITS, ICON_PIXELS / ICON_UNITS)


def icon(draw):
    """A coloured icon: `draw(p)` paints within 5..95 of a 100-unit square, and it is inked round."""

    def inked(p):
        draw(p)
        p.outline(1.6)

    _icon_sheet("icons", draw)(inked)
    return draw


def building(draw):
    """An icon of something to be built, which also comes as a pale drawing of its plan, in `plans/`."""

    def planned(p):
        draw(p)
        p.outline(1.6)
        p.duotone("#5f7f9e", "#eef5fb")

    _icon_sheet("plans", draw)(planned)
    return icon(draw)


def glyph(draw):
    """A white symbol that the game tints: `draw(p)` returns its shape."""
    _icon_sheet("glyphs", draw)(lambda p: p.flat(draw(p), WHITE))
    return draw
