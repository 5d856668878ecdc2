"""The looks of the sixteen items. Each is one cell of its kind's four-by-four atlas."""

from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage

from common.colour import rgb
from common.raster import to_image
from common.space import lerp, smoothstep

from .tack import NET_AREAS, SADDLE_AREAS


@dataclass(frozen=True)
class Look:
    cell: tuple  # column, row: where the item's texture offset leads
    cloth: str
    trim: str
    cord: str
    leather: str = "3d2418"
    metal: str = "d5d8dc"
    emblem: str = ""


# By item id.
SADDLES = {
    6: Look((0, 0), "ece6d8", "b9ae98", "ece6d8", "7a4a2a"),
    3: Look((1, 0), "2f6b48", "e9e2cd", "2f6b48", "9a6234"),
    4: Look((2, 0), "23386b", "f2f0ea", "c23b3b", "4a2c1d"),
    5: Look((3, 0), "a82a32", "1f1d20", "f2f0ea", "2a2729", emblem="star"),
    13: Look((0, 2), "f6f4ee", "22304f", "d6b25a", "5c2a1e", emblem="shoe"),
    14: Look((3, 1), "8fd3e6", "f7fbff", "5a8fc4", "d9dde3", "eef4fa", "diamond"),
    15: Look((2, 1), "55308c", "e0bb58", "f6efdc", "262126", "e6c364", "star"),
    16: Look((1, 1), "7d1526", "edc75e", "edc75e", "efe3c8", "edc75e", "crown"),
}
EAR_NETS = {
    2: Look((0, 0), "e9e3d4", "b9ae98", "e9e3d4"),
    10: Look((3, 1), "23386b", "f2f0ea", "c23b3b"),
    11: Look((1, 0), "a82a32", "1f1d20", "f2f0ea", emblem="star"),
    12: Look((2, 0), "55308c", "e0bb58", "f6efdc", emblem="diamond"),
}
BOOTS = {
    1: Look((0, 0), "f1ede2", "cfc7b4", "f1ede2", emblem="wraps"),
    7: Look((3, 1), "23386b", "f2f0ea", "f2f0ea", "16203c"),
    8: Look((1, 0), "a82a32", "1f1d20", "f2f0ea", "1f1d20"),
    9: Look((2, 0), "55308c", "f6efdc", "e0bb58", "e0bb58", "fff2c4"),
}
EMBLEMS = {
    "star": [(np.sin(a) * r, -np.cos(a) * r) for a, r in zip(np.arange(10) * np.pi / 5, (1, 0.42) * 5)],
    "diamond": [(-0.5, -0.7), (0.5, -0.7), (0.95, -0.2), (0, 0.95), (-0.95, -0.2)],
    "crown": [(-1, -0.5), (-0.45, 0), (0, -0.85), (0.45, 0), (1, -0.5), (0.72, 0.7), (-0.72, 0.7)],
    "shoe": [(np.sin(a) * r, np.cos(a) * r) for r, way in ((0.9, 1), (0.52, -1))
             for a in way * np.linspace(-2.5, 2.5, 12)],
}


class Cell:
    """One item's picture. `area` chooses the rectangle that u and v then run across."""

    def __init__(self, size, colour):
        self.pixels = np.tile(np.r_[rgb(colour), 1], (size, size, 1))
        self._grid = (np.indices((size, size))[::-1] + 0.5) / size

    def area(self, left, top, width, height):
        x, y = self._grid
        self._inside = (x > left - 0.02) & (x < left + width + 0.02) & (y > top - 0.02) & (y < top + height + 0.02)
        self.u, self.v = (x - left) / width, (y - top) / height
        return self.u, self.v

    def fill(self, colour, share=1.0):
        self.pixels[..., :3] = lerp(self.pixels[..., :3], rgb(colour), (np.clip(share, 0, 1) * self._inside)[..., None])

    def shade(self, factor):
        self.pixels[..., :3] *= np.where(self._inside, factor, 1)[..., None]

    def cut(self, away):
        self.pixels[away & self._inside, 3] = 0

    def emblem(self, name, colour, middle, radii):
        x, y = (self.u - middle[0]) / radii[0], (self.v - middle[1]) / radii[1]
        inside, corners = np.zeros(x.shape, bool), EMBLEMS.get(name, [])
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay + 1e-9))
        self.fill(colour, ndimage.gaussian_filter(inside * 1.0, 0.6))


def band(value, middle, half_width):
    return smoothstep(half_width * 1.3, half_width * 0.7, np.abs(value - middle))


def saddle(look):
    cell = Cell(384, look.leather)
    u, v = cell.area(*SADDLE_AREAS["pad"])
    corner = 0.16
    from_edge = corner - np.hypot(np.maximum(np.abs(u - 0.5) - 0.5 + corner, 0), np.maximum(v - 1 + corner, 0))
    cell.fill(look.cloth)
    quilting = np.minimum(*(np.abs(diagonal * 7 % 1 - 0.5) for diagonal in (u + v, u - v)))
    cell.shade(0.84 + 0.16 * smoothstep(0, 0.16, quilting))
    cell.fill(look.trim, smoothstep(0.056, 0.048, from_edge))
    cell.fill(look.cord, band(from_edge, 0.074, 0.010))
    cell.emblem(look.emblem, look.trim, (0.235, 0.745), (0.085, 0.10))
    under_saddle = np.maximum(np.maximum(0.36 - u - 0.3 * smoothstep(0.42, 0.2, v), u - 0.94), v - 0.87)
    cell.shade(1 - 0.35 * smoothstep(0.04, -0.03, under_saddle))
    cell.cut(from_edge < 0)

    u, v = cell.area(*SADDLE_AREAS["flap"])
    from_edge = np.minimum(np.minimum(u, 1 - u), 1 - v)
    cell.shade((0.92 + 0.18 * np.exp(-((v - 0.42) / 0.25) ** 2)) * (0.72 + 0.28 * smoothstep(0, 0.05, from_edge)))
    cell.shade((1 - 0.3 * band(u, 0.69, 0.012)) * (1 + 0.14 * smoothstep(0.69, 0.74, u)))
    cell.fill(look.metal, 0.5 * band(from_edge, 0.075, 0.006) * (np.sin((u + v) * 150) > -0.2))

    u, v = cell.area(*SADDLE_AREAS["seat"])
    side = np.abs(u - 0.5)
    cell.shade(1.16 - 0.75 * side)
    cell.shade(1 - 0.35 * band(side, 0.31, 0.012))
    cell.fill(look.metal if look.emblem else look.leather, band(v, 0.165, 0.014) * (side < 0.33))

    cell.area(*SADDLE_AREAS["strap"])
    cell.shade(0.68)
    u, v = cell.area(*SADDLE_AREAS["girth"])
    cell.shade(0.8)
    cell.fill(look.trim, band(np.abs(u - 0.5), 0.47, 0.09))
    cell.area(*SADDLE_AREAS["iron"])
    cell.fill(look.metal)
    return to_image(cell.pixels)


def ear_net(look):
    cell = Cell(192, look.cloth)
    u, v = cell.area(*NET_AREAS["cap"])
    cell.shade(0.93 + 0.09 * np.sin(u * 60) * np.sin(v * 110))
    from_edge = np.minimum(1 - v, (1 - u) * 0.6)
    cell.fill(look.trim, smoothstep(0.12, 0.10, from_edge))
    cell.fill(look.cord, band(from_edge, 0.155, 0.022))
    cell.cut(1 - v < 0.035 * (1 - np.abs(np.sin(u * 22))))
    cell.v = v * (1 - 0.52 * np.abs(u) ** 0.8)  # the cap shortens towards its sides
    cell.emblem(look.emblem, look.cord, (0, 0.58), (0.24, 0.085))
    u, v = cell.area(*NET_AREAS["ear"])
    cell.shade(1.02 - 0.2 * smoothstep(0.80, 0.88, u))
    cell.fill(look.trim, band(v, 0.24, 0.03))
    return to_image(cell.pixels)


def boots(look):
    cell = Cell(192, look.cloth)
    u, v = cell.area(0.03, 0.03, 0.94, 0.94)
    if look.emblem == "wraps":
        cell.shade(0.82 + 0.18 * smoothstep(0, 0.45, (v * 6 + u) % 1))
        cell.fill(look.trim, band(v, 0.14, 0.05) * band(u, 0.5, 0.16))
        return to_image(cell.pixels)
    cell.shade(1 - 0.22 * band(u, 0.25, 0.02))
    for height in (0.26, 0.48, 0.70):
        cell.fill(look.leather, band(v, height, 0.05) * band(u, 0.38, 0.26))
        cell.fill(look.metal, band(v, height, 0.035) * band(u, 0.55, 0.025))
    cell.fill(look.trim, smoothstep(0.40, 0.42, np.abs(v - 0.5)))
    return to_image(cell.pixels)


def atlas(looks, paint):
    cells = {look.cell: paint(look) for look in looks.values()}
    size = cells[0, 0].width
    whole = Image.new("RGBA", (4 * size, 4 * size), (96, 72, 56, 255))
    for (column, row), cell in cells.items():
        whole.paste(cell, (column * size, row * size))
    return whole
