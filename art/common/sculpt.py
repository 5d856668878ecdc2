"""Sculpting with signed distances: every shape takes (n, 3) points and is negative inside."""

import numpy as np
from scipy import ndimage
from scipy.interpolate import PchipInterpolator

from .mesh import Mesh
from .space import unit


def blend(a, b, radius):
    """The union of two shapes, with a fillet."""
    overlap = np.maximum(radius - np.abs(a - b), 0) / radius
    return np.minimum(a, b) - overlap * overlap * radius / 4


def carve(a, b, radius):
    return -blend(-a, b, radius)


def ball(p, centre, radii, turn=None):
    q = p - centre if turn is None else (p - centre) @ turn
    radii = np.broadcast_to(radii, 3)
    k0, k1 = np.linalg.norm(q / radii, axis=1), np.linalg.norm(q / radii ** 2, axis=1)
    return k0 * (k0 - 1) / np.maximum(k1, 1e-9)


def along_line(p, line):
    """Distance to a polyline (in any number of dimensions), and how far along it the nearest point is, 0 to 1."""
    line = np.asarray(line, dtype=float)
    nearest, where = np.full(len(p), np.inf), np.zeros(len(p))
    for i, (a, b) in enumerate(zip(line, line[1:])):
        t = np.clip((p - a) @ (b - a) / ((b - a) @ (b - a)), 0, 1)
        distance = np.linalg.norm(p - a - t[:, None] * (b - a), axis=1)
        where = np.where(distance < nearest, (i + t) / (len(line) - 1), where)
        nearest = np.minimum(distance, nearest)
    return nearest, where


def rod(p, line, first_radius, last_radius=None):
    distance, t = along_line(p, line)
    return distance - first_radius - t * ((last_radius or first_radius) - first_radius)


def stroke(p, line, width):
    """1 on a polyline, fading to its sides and towards its ends."""
    distance, t = along_line(p, line)
    return np.exp(-(distance / width) ** 2) * (0.25 + 0.75 * np.sin(np.pi * t))


def loft(along, across, side, sections, egg=0.0, square=2.0):
    """A body of oval sections: rows of (along, greatest across, least across, half width[, side offset]).

    `egg` narrows the half where `across` is greater; `square` above 2 makes the ovals boxier.
    """
    rows = np.array(sorted((*row, 0.0)[:5] for row in sections))
    table = np.linspace(rows[0, 0], rows[-1, 0], 400)
    held = np.clip(along, table[0], table[-1])
    high, low, width, offset = (np.interp(held, table, column)
                                for column in PchipInterpolator(rows[:, 0], rows[:, 1:])(table).T)
    depth = (high - low) / 2
    v = (across - (high + low) / 2) / depth
    width = width * (1 - egg * np.clip(v, -1, 1))
    u, v = np.abs(side - offset) / width + 1e-6, np.abs(v) + 1e-6
    k = (u ** square + v ** square) ** (1 / square)
    distance = (k - 1) / np.hypot((u / k) ** (square - 1) / width, (v / k) ** (square - 1) / depth)
    beyond = np.abs(along - held)
    return np.where(beyond > 0, np.hypot(np.maximum(distance, 0), beyond), distance)


class Volume:
    """A shape that is the same on both sides of x = 0, sampled on a grid."""

    COARSE = 4

    def __init__(self, shape, low, high, step):
        self.step, self.low = step, np.array([-step / 2, low[1], low[2]])
        size = np.ceil((np.asarray(high) - self.low) / step / self.COARSE).astype(int) + 1
        coarse = shape(self.low + np.indices(size).reshape(3, -1).T * step * self.COARSE).reshape(size)
        fine = (size - 1) * self.COARSE + 1
        self.values = ndimage.zoom(coarse.astype(np.float32), fine / size, order=1)
        near = np.argwhere(np.abs(self.values) < step * self.COARSE)
        self.values[tuple(near.T)] = np.concatenate([shape(self.low + part * step)
                                                     for part in np.array_split(near, 1 + len(near) // 40000)])
        self._blurred = {0: self.values}

    def at(self, points, blur=0):
        """The distance at `points`, of the shape blurred by `blur` metres."""
        if blur not in self._blurred:
            self._blurred[blur] = ndimage.gaussian_filter(self.values, blur / self.step, truncate=2.5)
        folded = np.c_[np.abs(points[:, 0]), points[:, 1:]]
        return ndimage.map_coordinates(self._blurred[blur], ((folded - self.low) / self.step).T, order=1,
                                       mode="nearest")

    def gradient(self, points, blur=0):
        return np.stack([self.at(points + d, blur) - self.at(points - d, blur) for d in np.eye(3) * self.step],
                        axis=1) / (2 * self.step)

    def normals(self, points, blur=0):
        return unit(self.gradient(points, blur))

    def onto(self, points, height=0.0):
        """The nearest points that lie `height` above the surface."""
        for _ in range(6):
            points = points - 0.7 * self.normals(points) * (self.at(points) - height)[:, None]
        return points

    def cast(self, starts, directions, reach=0.6):
        """Where rays from inside come out."""
        distances = np.arange(0, reach, 0.002)
        samples = starts[:, None] + directions[:, None] * distances[:, None]
        outside = self.at(samples.reshape(-1, 3)).reshape(len(samples), -1) > 0
        return samples[np.arange(len(samples)), outside.argmax(axis=1)]

    def left_surface(self):
        """The half with x >= 0, as a dense mesh with one point in each cell that the surface crosses."""
        inside, quads, crossings = self.values < 0, [], []
        for axis, (b, c) in enumerate(((1, 2), (2, 0), (0, 1))):
            step = np.eye(3, dtype=int)
            edges = np.argwhere(np.diff(inside, axis=axis))
            edges = edges[edges[:, 0] > 0]
            first, second = self.values[tuple(edges.T)], self.values[tuple((edges + step[axis]).T)]
            cells = np.stack([edges - step[b] - step[c], edges - step[c], edges, edges - step[b]], axis=1)
            cells = np.where((first < 0)[:, None, None], cells, cells[:, ::-1])
            quads.append(np.ravel_multi_index(cells.transpose(2, 0, 1), inside.shape))
            crossings.append(edges + step[axis] * (first / (first - second))[:, None])
        cells, quads = np.unique(np.vstack(quads), return_inverse=True)
        quads = quads.reshape(-1, 4)
        summed = np.zeros((len(cells), 3))
        np.add.at(summed, quads, np.vstack(crossings)[:, None])
        points = self.low + summed / np.bincount(quads.ravel())[:, None] * self.step
        points[np.unravel_index(cells, inside.shape)[0] == 0, 0] = 0
        return Mesh(points, np.vstack([quads[:, [0, 1, 2]], quads[:, [0, 2, 3]]]))
