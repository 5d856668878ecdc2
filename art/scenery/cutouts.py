"""The cut-out sheet: leaf sprays, flowers, sign emblems and the pictures that stand in for far trees."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from .trim import leaf_outline

CELL, ACROSS, DOWN = 256, 8, 4
OVERSAMPLE = 3
STEM, STEM_LIGHT = (84, 134, 56), (132, 174, 70)


class Brush:
    """Draws in one cell, in coordinates 0..1 with y up."""

    def __init__(self, seed):
        self.size = CELL * OVERSAMPLE
        self.image = Image.new("RGBA", (self.size, self.size))
        self._draw = ImageDraw.Draw(self.image)
        self.rng = np.random.default_rng(seed)

    def shape(self, points, colour):
        ink = (0, 0, 0, 0) if colour is None else tuple(int(min(c, 255)) for c in colour) + (255,)
        self._draw.polygon([(x * self.size, (1 - y) * self.size) for x, y in points], ink)

    def disc(self, x, y, radius, colour, squash=1.0):
        turn = np.linspace(0, 2 * np.pi, 28)
        self.shape(zip(x + radius * np.cos(turn), y + radius * squash * np.sin(turn)), colour)

    def leaf(self, x, y, length, width, angle, colour):
        self.shape(leaf_outline(length, width, angle) + (x, y), colour)

    def blade(self, root, tip, width, colour):
        t = np.linspace(0, 1, 8)
        x, y, half = root[0] + (tip[0] - root[0]) * t ** 1.8, root[1] + (tip[1] - root[1]) * t, width * (1 - t ** 2 * .9) / 2
        self.shape(list(zip(x - half, y)) + list(zip(x + half, y))[::-1], colour)

    def bloom(self, x, y, radius, petals, colour, heart):
        for angle in np.arange(petals) * 2 * np.pi / petals + self.rng.random():
            self.leaf(x + np.cos(angle) * radius / 2, y + np.sin(angle) * radius / 2, radius * 1.1, radius * 4.2 / petals,
                      angle, np.array(colour) * self.rng.uniform(.92, 1.02))
        self.disc(x, y, radius * .28, heart)

    def scatter(self, count, reach):
        """Points filling a ragged disc round the middle of the cell, with their bearings."""
        for _ in range(count):
            angle = self.rng.uniform(0, 2 * np.pi)
            radius = np.sqrt(self.rng.random()) * reach * (.86 + .14 * np.sin(angle * 5))
            yield .5 + radius * np.cos(angle), .5 + radius * np.sin(angle), angle


def _spray(count, length, tint=(255, 255, 255)):
    def draw(b):
        for index, (x, y, angle) in enumerate(b.scatter(count, .47 - length / 2)):
            light = .6 + .08 * index / count + .34 * y + b.rng.uniform(0, .09)
            b.leaf(x, y, length, length * .6, angle + b.rng.normal(0, .6), np.array(tint) * light * (1, 1, .94))
    return draw


def _flowering(leaves, count, radius, colours):
    def draw(b):
        _spray(leaves, .12, (122, 172, 78))(b)
        for x, y, _ in b.scatter(count, .4):
            b.bloom(x, y, radius * b.rng.uniform(.8, 1.2), 5, colours[b.rng.integers(len(colours))], (250, 214, 120))
    return draw


def _strands(b):
    for x, top, _ in b.scatter(26, .36):
        for y in np.arange(top + .1, max(top - .4, .06), -.035):
            b.leaf(x + b.rng.normal(0, .012), y, .085, .03, np.pi / 2 + b.rng.normal(0, .3), np.ones(3) * (175 + 70 * y + b.rng.uniform(0, 25)))


def _bough(b):
    for y in np.linspace(.9, .14, 15):
        reach = .08 + .36 * np.sin(min(y * 2.1, 2.2)) * y ** .4
        for side in (-1, 1, 0):
            b.leaf(.5 + side * reach * .45, y - .03, reach * 1.15 if side else .2, .075, -np.pi / 2 + side * .95,
                   np.ones(3) * b.rng.uniform(195, 235) + (1 - y) * 25)


def _blades(b, count, height, width, dark, light):
    for index in range(count):
        root = b.rng.uniform(.25, .75)
        tip = np.clip(root + (root - .5) * .8 + b.rng.normal(0, .08), .04, .96), height * b.rng.uniform(.5, 1)
        share = index / count
        b.blade((root, .02), tip, width, np.array(dark) * (1 - share) + np.array(light) * share)


def _meadow(colour, heart, petals, radius, count):
    def draw(b):
        _blades(b, 22, .55, .04, STEM, STEM_LIGHT)
        heads = [(b.rng.uniform(.12, .88), b.rng.uniform(.38, .87)) for _ in range(count)]
        for x, y in heads:
            b.blade((.5 + (x - .5) * .5, .02), (x, y), .022, STEM)
        for x, y in heads:
            b.bloom(x, y, radius * b.rng.uniform(.8, 1.15), petals, colour, heart)
    return draw


def _lupins(b):
    _blades(b, 26, .45, .06, STEM, STEM_LIGHT)
    for x, top, colour in ((.2, .74, (150, 116, 220)), (.66, .95, (128, 112, 224)), (.38, .92, (236, 140, 190)),
                           (.82, .7, (226, 150, 214)), (.52, .68, (168, 140, 236))):
        b.blade((.5 + (x - .5) * .6, .02), (x, top - .2), .025, STEM)
        for t in np.linspace(0, 1, 46):
            b.disc(x + b.rng.uniform(-1, 1) * .05 * (1.05 - t), top - .42 * (1 - t), .022,
                   np.array(colour) * b.rng.uniform(.82, 1.05) + 34 * t)


def _reeds(b):
    _blades(b, 30, .95, .034, (78, 122, 60), (160, 184, 88))
    for x, y in ((.3, .78), (.52, .87), (.7, .72)):
        b.blade((x, .02), (x, y + .1), .018, STEM)
        b.leaf(x, y, .17, .042, np.pi / 2, (112, 72, 42))


def _lilies(b):
    for x, y, radius in ((.28, .3, .2), (.7, .38, .17), (.45, .73, .19), (.82, .76, .1)):
        b.disc(x, y, radius, np.array((106, 164, 76)) * b.rng.uniform(.85, 1.1))
        b.shape([(x, y), (x + radius * 1.1, y + .03), (x + radius * 1.1, y - .05)], None)
    b.bloom(.42, .7, .11, 9, (255, 196, 216), (250, 214, 90))


INK = (255, 255, 255)


def _horseshoe(b):
    turn = np.radians(np.linspace(125, 415, 30))
    ring = lambda radius: list(zip(.5 + radius * .92 * np.cos(turn), .5 + radius * np.sin(turn)))
    b.shape(ring(.44) + ring(.25)[::-1], INK)
    for x, y in ring(.345)[2::5]:
        b.disc(x, y, .024, None)


def _cup(b):
    for x in (.24, .76):
        b.disc(x, .68, .16, INK)
        b.disc(x, .68, .1, None)
    turn = np.linspace(np.pi, 2 * np.pi, 20)
    b.shape(zip(.5 + .26 * np.cos(turn), .9 + .54 * np.sin(turn)), INK)
    b.shape([(.46, .4), (.54, .4), (.55, .22), (.7, .17), (.7, .08), (.3, .08), (.3, .17), (.45, .22)], INK)


def _heart(b):
    t = np.linspace(0, 2 * np.pi, 50)
    b.shape(zip(.5 + .42 * np.sin(t) ** 3,
                .56 + .027 * (13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t))), INK)


def _paw(b):
    b.disc(.5, .33, .24, INK, .8)
    for x, y in ((.18, .56), (.38, .75), (.62, .75), (.82, .56)):
        b.disc(x, y, .095, INK, 1.3)


def _hurdle(b):
    for x in (.12, .8):
        b.shape([(x, .12), (x + .08, .12), (x + .08, .88), (x, .88)], INK)
    for left, right in ((.72, .72), (.5, .22), (.22, .5)):
        b.shape([(.16, left), (.84, right), (.84, right + .08), (.16, left + .08)], INK)


def _clock(b):
    b.disc(.5, .5, .46, (60, 64, 66))
    b.disc(.5, .5, .41, (252, 246, 228))
    for angle in np.arange(12) * np.pi / 6:
        b.leaf(.5 + .34 * np.cos(angle), .5 + .34 * np.sin(angle), .08, .03, angle, (60, 64, 66))
    for angle, length in ((2.7, .24), (.5, .33)):
        b.leaf(.5 + length * .42 * np.cos(angle), .5 + length * .42 * np.sin(angle), length, .05, angle, (60, 64, 66))


PAINTERS = {
    "spray": _spray(150, .125), "fine_spray": _spray(210, .085),
    "blossom": _flowering(50, 75, .055, [(255, 206, 220), (255, 232, 238), (250, 178, 202)]),
    "roses": _flowering(130, 18, .062, [(240, 96, 124), (255, 160, 180), (226, 62, 80)]),
    "primroses": _flowering(120, 26, .055, [(255, 220, 80), (255, 250, 235), (170, 140, 236)]),
    "strands": _strands, "bough": _bough, "grass": lambda b: _blades(b, 30, .96, .05, (190, 204, 190), (255, 255, 236)),
    "daisies": _meadow((255, 253, 244), (248, 200, 56), 9, .075, 12),
    "poppies": _meadow((238, 70, 48), (60, 36, 36), 5, .08, 9),
    "buttercups": _meadow((255, 216, 52), (236, 160, 36), 5, .055, 17),
    "lupins": _lupins, "reeds": _reeds, "lilies": _lilies,
    "horseshoe": _horseshoe, "cup": _cup, "heart": _heart, "paw": _paw, "hurdle": _hurdle, "clock": _clock,
}
FAR_TREES = ["oak", "oak_golden", "birch", "poplar", "pine", "blossom_tree", "willow", "grove", "maple_red", "maple_amber"]
NAMES = list(PAINTERS) + ["far_" + name for name in FAR_TREES]


def corners(name):
    """Texture coordinates of a cell: bottom left, bottom right, top right, top left."""
    row, column = divmod(NAMES.index(name), ACROSS)
    inset = 2 / CELL
    unit = np.array([(inset, 1 - inset), (1 - inset, 1 - inset), (1 - inset, inset), (inset, inset)])
    return (unit + (column, row)) / (ACROSS, DOWN)


def put(sheet, name, picture):
    """Sets a cell, spreading its colours under the clear part so that filtering leaves no dark rim."""
    pixels = np.array(picture.resize((CELL, CELL), Image.LANCZOS))
    nearest = ndimage.distance_transform_edt(pixels[..., 3] < 200, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[nearest[0], nearest[1], :3]
    row, column = divmod(NAMES.index(name), ACROSS)
    sheet.paste(Image.fromarray(pixels), (column * CELL, row * CELL))


def image():
    """The sheet with every cell but those of the far trees."""
    sheet = Image.new("RGBA", (ACROSS * CELL, DOWN * CELL), (96, 140, 64, 0))
    for seed, (name, painter) in enumerate(PAINTERS.items()):
        brush = Brush(seed)
        painter(brush)
        put(sheet, name, brush.image)
    return sheet
