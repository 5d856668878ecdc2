"""Shapes as boolean masks on a sheet measured in design units, y downward.

Shapes combine with `|` (union), `&` (intersection) and `-` (difference).
"""

import math
import re

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

CURVE_STEPS = 24


class Shape:
    def __init__(self, mask, scale):
        self.mask = mask
        self.scale = scale  # samples per design unit

    def _like(self, mask):
        return Shape(mask, self.scale)

    def __or__(self, other):
        return self._like(self.mask | other.mask)

    def __and__(self, other):
        return self._like(self.mask & other.mask)

    def __sub__(self, other):
        return self._like(self.mask & ~other.mask)

    def grown(self, by):
        """Thicker by `by` units all round; thinner when negative."""
        if by >= 0:
            return self._like(ndimage.distance_transform_edt(~self.mask) <= by * self.scale)
        return self._like(ndimage.distance_transform_edt(self.mask) > -by * self.scale)

    def rounded(self, radius):
        return self.grown(-radius).grown(radius)

    def moved(self, dx, dy):
        offset = (round(dy * self.scale), round(dx * self.scale))
        return self._like(ndimage.shift(self.mask, offset, order=0))

    def turned(self, degrees):
        """Turned clockwise about the sheet's centre."""
        return self._like(np.asarray(Image.fromarray(self.mask).rotate(-degrees)))

    def scaled(self, factor):
        """Scaled about the sheet's centre."""
        centre = np.array(self.mask.shape) / 2
        return self._like(ndimage.affine_transform(self.mask, np.eye(2) / factor, centre - centre / factor, order=0))

    def mirrored(self):
        return self._like(self.mask[:, ::-1])

    def symmetric(self):
        return self | self.mirrored()


def _runs(text):
    """Flattens path text (M, L, Q, C and Z, absolute coordinates) into lists of points."""
    runs = []
    for command, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", text):
        points = np.array(arguments.replace(",", " ").split(), float).reshape(-1, 2)
        if command == "M":
            runs.append(list(points))
        elif command == "L":
            runs[-1] += list(points)
        elif command == "Z":
            runs[-1].append(runs[-1][0])
        else:
            order = 2 if command == "Q" else 3
            for group in points.reshape(-1, order, 2):
                controls = [runs[-1][-1], *group]
                for t in np.linspace(0, 1, CURVE_STEPS + 1)[1:]:
                    weights = [math.comb(order, i) * t**i * (1 - t) ** (order - i) for i in range(order + 1)]
                    runs[-1].append(np.dot(weights, controls))
    return runs


class Sheet:
    """Makes shapes on a sheet of `width` by `height` units, sampled `scale` times a unit."""

    def __init__(self, width, height, scale):
        self.width, self.height, self.scale = width, height, scale
        self.samples = (round(width * scale), round(height * scale))
        self.y, self.x = (np.mgrid[: self.samples[1], : self.samples[0]] + 0.5) / scale

    def where(self, mask):
        return Shape(mask, self.scale)

    def circle(self, x, y, radius):
        return self.oval(x, y, radius, radius)

    def oval(self, x, y, rx, ry, degrees=0):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        dx, dy = self.x - x, self.y - y
        return self.where(((dx * c + dy * s) / rx) ** 2 + ((dy * c - dx * s) / ry) ** 2 <= 1)

    def ring(self, x, y, radius, width):
        return self.circle(x, y, radius + width / 2) - self.circle(x, y, radius - width / 2)

    def box(self, left, top, right, bottom, radius=0):
        dx = np.maximum(np.maximum(left + radius - self.x, self.x - right + radius), 0)
        dy = np.maximum(np.maximum(top + radius - self.y, self.y - bottom + radius), 0)
        return self.where(dx * dx + dy * dy <= radius * radius)

    def star(self, x, y, outer, inner, points=5):
        angles = np.arange(points * 2) * math.pi / points
        radii = np.tile([outer, inner], points)
        return self._polygons([np.stack([x + radii * np.sin(angles), y - radii * np.cos(angles)], 1)])

    def path(self, text):
        return self._polygons(_runs(text))

    def line(self, text, width):
        """The path stroked with round ends and joints."""
        image = Image.new("1", self.samples)
        for run in _runs(text):
            ImageDraw.Draw(image).line([tuple(p * self.scale) for p in run], fill=1)
        return self.where(np.asarray(image)).grown(width / 2)

    def _polygons(self, runs):
        image = Image.new("1", self.samples)
        for run in runs:
            ImageDraw.Draw(image).polygon([tuple(p * self.scale) for p in run], fill=1)
        return self.where(np.asarray(image))
