"""Packs patches into a texture and paints each texel by where it lies on the body."""

import numpy as np

from .colour import rgb
from .patch import ramp
from .raster import to_image

GUTTER = 4  # texels of bleed around every patch


class Canvas:
    """The texels of one patch. Areas are signed distances in metres, negative inside."""

    def __init__(self, points, u, v):
        self.x, self.y, self.z = np.moveaxis(points, -1, 0)
        self.side = np.abs(self.x)
        self.u, self.v = u, v
        self.colour = np.zeros(points.shape)

    def fill(self, colour):
        self.colour[:] = rgb(colour)

    def blend(self, colour, share):
        self.colour += (rgb(colour) - self.colour) * np.asarray(share)[..., None]

    def put(self, colour, area, soft=0.0015, opacity=1.0):
        self.blend(colour, ramp(area, soft, -soft) * opacity)

    def darken(self, share):
        self.colour *= 1 - np.asarray(share)[..., None]

    def seam(self, distance, width=0.003, depth=0.3, where=1.0):
        self.darken(depth * np.exp(-(distance / width) ** 2) * where)


def oval(a, b, radius_a, radius_b):
    return (np.hypot(a / radius_a, b / radius_b) - 1) * min(radius_a, radius_b)


def band(value, low, high):
    return np.maximum(low - value, value - high)


def within(*areas):
    return np.maximum.reduce(np.broadcast_arrays(*areas))


def repeat(value, period):
    """Distance to the nearest multiple of `period`."""
    return np.abs((value + period / 2) % period - period / 2)


class Atlas:
    """A square tile holding patches. With `tiled` it is the top-left quarter of a two-by-two sheet."""

    def __init__(self, patches, size, tiled=False):
        self.size, self.tiled = size, tiled
        self.patches, self.places = {}, {}
        for patch in patches:
            self.patches.setdefault(patch.name, patch)
        skyline = np.zeros(size, int)
        for patch in sorted(self.patches.values(), key=lambda p: -p.texels[0] * p.texels[1]):
            width, height = patch.texels
            top, left = min((skyline[x:x + width].max(), x) for x in range(size - width + 1))
            if top + height > size:
                raise ValueError(f"no room for {patch.name} in the atlas")
            skyline[left:left + width] = top + height
            self.places[patch.name] = (left, top, width, height)

    def rect(self, name):
        left, top, width, height = self.places[name]
        inner = np.array([left + GUTTER, top + GUTTER, width - 2 * GUTTER, height - 2 * GUTTER])
        return inner / (self.size * (2 if self.tiled else 1))

    def paint(self, painter):
        """One tile. `painter` has a method for each patch name, which is given that patch's canvas."""
        tile = np.full((self.size, self.size, 3), np.nan)
        for name, (left, top, width, height) in self.places.items():
            spread = lambda n: np.clip((np.arange(n) + 0.5 - GUTTER) / (n - 2 * GUTTER), 0, 1)
            u, v = np.meshgrid(spread(width), spread(height))
            canvas = Canvas(self.patches[name].surface(u, v), u, v)
            getattr(painter, name)(canvas)
            tile[top:top + height, left:left + width] = canvas.colour
        return np.where(np.isnan(tile), np.nanmean(tile, axis=(0, 1)), tile)

    def image(self, *painters):
        """The texture: one tile, or up to four in reading order."""
        tiles = [self.paint(painter) for painter in painters]
        if self.tiled:
            tiles += tiles[:1] * (4 - len(tiles))
            tiles = [np.vstack([np.hstack(tiles[:2]), np.hstack(tiles[2:])])]
        return to_image(tiles[0])
