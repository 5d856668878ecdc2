"""Paints shapes in the interface's style: soft gradients, a lit upper edge and an inked outline."""

import numpy as np
from PIL import Image
from scipy import ndimage

from .shapes import Sheet

INK = "#43291a"
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fbf1da"
GOLD = "#f6bd32"
SILVER = "#c5ced6"
BRONZE = "#cf8549"
STEEL = "#9dabb6"
GREEN = "#2f7a45"
LEAF = "#62b04a"
BLUE = "#3fa9ee"
NAVY = "#35538f"
RED = "#dd4b3e"
PINK = "#f078a4"
ORANGE = "#f58a2a"
PURPLE = "#9a6bd0"
LEATHER = "#9a5a2e"
CHESTNUT = "#bd7038"
DARK = "#5a3823"
WOOD = "#d09c5c"
STRAW = "#ecc65a"
SKIN = "#f5c49a"

OVERSAMPLING = 4


def rgb(colour):
    if isinstance(colour, str):
        return np.array([int(colour[i : i + 2], 16) for i in (1, 3, 5)], np.float32) / 255
    return colour


def mix(a, b, t):
    return rgb(a) * (1 - t) + rgb(b) * t


class Painter(Sheet):
    """A picture of `width` by `height` units, saved with `density` pixels a unit."""

    def __init__(self, width, height, density):
        super().__init__(width, height, density * OVERSAMPLING)
        self.pixels = np.zeros((*self.x.shape, 4), np.float32)  # premultiplied

    def _over(self, cover, colour):
        cover = cover.astype(np.float32)[..., None]
        self.pixels *= 1 - cover
        self.pixels[..., :3] += cover * colour
        self.pixels[..., 3:] += cover

    def flat(self, shape, colour, alpha=1.0):
        self._over(shape.mask * alpha, rgb(colour))

    def gradient(self, shape, top, bottom, alpha=1.0):
        rows = self.y[shape.mask]
        t = np.clip((self.y - rows.min()) / (rows.max() - rows.min()), 0, 1)[..., None]
        self._over(shape.mask * alpha, mix(top, bottom, t))

    def soft(self, shape, colour, alpha, blur, within=None):
        cover = ndimage.gaussian_filter(shape.mask.astype(np.float32), blur * self.scale, mode="constant")
        self._over(cover * alpha * (within.mask if within else 1), rgb(colour))

    def solid(self, shape, colour, line=1.6):
        """A lit, rounded-looking piece with a thin line about it."""
        if line:
            self.flat(shape.grown(line), mix(colour, INK, 0.75))
        self.gradient(shape, mix(colour, WHITE, 0.16), mix(colour, INK, 0.08))
        self.flat(shape - shape.moved(-2, -3.5), INK, 0.17)
        self.flat(shape - shape.moved(1.2, 2.2), WHITE, 0.35)

    def outline(self, width, colour=INK):
        """Inks round everything painted so far."""
        painted = self.pixels.copy()
        self.flat(self.where(painted[..., 3] > 0.5).grown(width), colour)
        self.pixels = painted + self.pixels * (1 - painted[..., 3:])

    def duotone(self, dark, light):
        """Repaints everything so far in the shades between two colours."""
        alpha = self.pixels[..., 3:]
        brightness = self.pixels[..., :3].mean(-1, keepdims=True) / np.maximum(alpha, 1e-6)
        self.pixels[..., :3] = (rgb(dark) + (rgb(light) - rgb(dark)) * brightness) * alpha

    def image(self):
        height, width = (n // OVERSAMPLING for n in self.x.shape)
        small = self.pixels.reshape(height, OVERSAMPLING, width, OVERSAMPLING, 4).mean((1, 3))
        alpha = small[..., 3:]
        colour = small[..., :3] / np.maximum(alpha, 1e-6)
        # Clear pixels take the nearest colour, so that filtering leaves no dark fringe.
        nearest = ndimage.distance_transform_edt(alpha[..., 0] < 0.004, return_distances=False, return_indices=True)
        straight = np.concatenate([colour[tuple(nearest)], alpha], 2)
        return Image.fromarray((np.clip(straight, 0, 1) * 255).round().astype(np.uint8))
