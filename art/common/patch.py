"""Parametric surfaces that can be meshed at any level of detail and painted in three dimensions."""

from dataclasses import dataclass, field, replace
from typing import Callable

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.spatial import cKDTree

from .mesh import Mesh
from .space import lerp, smoothstep, unit

ROW_TOLERANCE = (0.0028, 0.0075, 0.036)  # metres a surface may stray, by level of detail
COLUMN_SHARE = (1.0, 0.62, 0.34)
BEND_SIZE = 0.045  # a full change of skin weight counts as this much curvature when rows are chosen


def ramp(x, start, end):
    """`smoothstep` with the value first, as painters like to say it."""
    return smoothstep(start, end, x)


def curve(*pairs):
    """A smooth function through (x, y) pairs that never overshoots and is flat beyond its ends."""
    x, y = np.array(pairs, float).T
    spline = PchipInterpolator(x, y)
    return lambda at: spline(np.clip(at, x[0], x[-1]))


def squircle(angle, power):
    """Sine and cosine of a circle squared off by `power` (2 is round)."""
    s, c = np.sin(angle), np.cos(angle)
    radius = (np.abs(s) ** power + np.abs(c) ** power) ** (-1 / power)
    return s * radius, c * radius


@dataclass
class Patch:
    """A surface over the unit square: u runs around it and v along it."""

    name: str  # patches of one name share their place in the atlas and their paint
    surface: Callable  # (u, v) -> points
    columns: int
    bind: Callable  # points -> {joint: weights}
    texels: tuple = (32, 32)
    levels: tuple = (0, 1, 2)  # the levels of detail that show it
    creases: np.ndarray = field(default_factory=lambda: np.zeros(0))  # values of v worth a row
    fineness: float = 1.0  # divides the tolerance; or one for each level of detail

    def warped(self, warp):
        return replace(self, surface=lambda u, v: warp(self.surface(u, v)))

    def mirrored(self):
        """The same on the other side of the body, bound to the other side's joints."""
        flip = np.array([-1, 1, 1])
        return replace(self.warped(lambda p: p * flip),
                       bind=lambda p: {j.replace("_l", "_r") if j.endswith("_l") else j: w
                                       for j, w in self.bind(p * flip).items()})

    def grid(self, u, v):
        return self.surface(*np.meshgrid(u, v))


def both(*patches):
    return [side for patch in patches for side in (patch, patch.mirrored())]


def rigid(joint):
    return lambda p: {joint: np.ones(p.shape[:-1])}


def chain(coordinate, first, *links):
    """Weights handed from joint to joint along `coordinate`; a link is (joint, blend start, blend end)."""
    def bind(p):
        weights = {first: np.ones(p.shape[:-1])}
        for joint, start, end in links:
            share = ramp(coordinate(p), start, end)
            weights = {name: w * (1 - share) for name, w in weights.items()}
            weights[joint] = weights.get(joint, 0) + share
        return weights
    return bind


def _spline(keys):
    steps = np.linalg.norm(np.diff(keys, axis=0), axis=1)
    knots = np.concatenate([[0], np.cumsum(steps)]) / steps.sum()
    return PchipInterpolator(knots, keys), knots


def stack(name, rows, columns, bind, power=2.0, around=None, **options):
    """Level rings, each (y, centre x, half width, front z, back z). u = 0.5 faces forward."""
    spline, knots = _spline(np.array(rows, float))

    def surface(u, v):
        y, x, width, front, back = np.moveaxis(spline(v), -1, 0)
        turn = 2 * u - 1
        s, c = squircle(np.pi * (around(turn) if around else turn), power)
        return np.stack([x + width * s, y, (front + back) / 2 + (front - back) / 2 * c], -1)
    return Patch(name, surface, columns, bind, creases=knots, **options)


def tube(name, rows, columns, bind, facing=(0, 0, 1), power=2.0, **options):
    """Rings along a path, each (x, y, z, half width, half depth); depth lies toward `facing`,
    a direction or a function of the ring's centre."""
    spline, knots = _spline(np.array(rows, float))

    def surface(u, v):
        ring = spline(v)
        centre = ring[..., :3]
        along = unit(spline(np.minimum(v + 0.06, 1))[..., :3] - spline(np.maximum(v - 0.06, 0))[..., :3])
        side = unit(np.cross(along, facing(centre) if callable(facing) else np.array(facing, float)))
        s, c = squircle(np.pi * (2 * u - 1), power)
        return centre + side * (ring[..., 3] * s)[..., None] + np.cross(side, along) * (ring[..., 4] * c)[..., None]
    return Patch(name, surface, columns, bind, creases=knots, **options)


def ball(name, centre, radii, columns, bind, **options):
    def surface(u, v):
        ring = np.sin(np.pi * v)
        turn = np.pi * (2 * u - 1)
        return np.array(centre) + np.array(radii) * np.stack([ring * np.sin(turn), -np.cos(np.pi * v),
                                                              ring * np.cos(turn)], -1)
    return Patch(name, surface, columns, bind, **options)


def _weights(patch, points, joints):
    weights = np.zeros(points.shape[:-1] + (len(joints),))
    for joint, share in patch.bind(points).items():
        weights[..., joints.index(joint)] += share
    return weights


def _rows(patch, u, level, joints):
    """The fewest values of v that keep both the outline and the bends."""
    v = np.unique(np.round(np.concatenate([np.linspace(0, 1, 49), patch.creases]), 5))
    points = patch.grid(u, v)
    bends = _weights(patch, points, joints) * BEND_SIZE * (1, 2, 3)[level]
    tolerance = ROW_TOLERANCE[level] / np.broadcast_to(patch.fineness, len(ROW_TOLERANCE))[level]

    def between(a, b):
        if b - a < 2:
            return []
        t = ((v[a + 1:b] - v[a]) / (v[b] - v[a]))[:, None, None]
        stray = lambda f: np.linalg.norm(f[a + 1:b] - (f[a] + t * (f[b] - f[a])), axis=-1).max(axis=1)
        error = np.maximum(stray(points), stray(bends) * 0.5)
        worst = a + 1 + int(error.argmax())
        if error.max() < tolerance and (a, b) != (0, len(v) - 1):
            return []
        return between(a, worst) + [worst] + between(worst, b)
    return v[[0] + between(0, len(v) - 1) + [len(v) - 1]]


def tessellate(patch, level, joints, rect):
    """Meshes a patch, with its UVs in `rect` (left, top, width, height)."""
    columns = max(4, 2 * round(patch.columns * COLUMN_SHARE[level] / 2)) if level else patch.columns
    u = np.linspace(0, 1, columns + 1)
    v = _rows(patch, u, level, joints)
    rings = patch.grid(u, v)
    middles = rings[:, :-1].mean(axis=1, keepdims=True)
    swell = np.sqrt(np.cos(np.pi / patch.columns) / np.cos(np.pi / columns))  # fewer sides would look thinner
    points = (middles + (rings - middles) * swell).reshape(-1, 3)
    index = np.arange(len(points)).reshape(len(v), len(u))
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    left = (np.arange(columns) < columns / 2)[None, :, None]  # diagonals mirror, so that faces are symmetrical
    triangles = np.concatenate([np.where(left, np.stack([a, b, c], -1), np.stack([a, b, d], -1)),
                                np.where(left, np.stack([a, c, d], -1), np.stack([b, c, d], -1))]).reshape(-1, 3)
    corners = points[triangles]
    faces = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    if np.sum(faces * (corners.mean(axis=1) - points.mean(axis=0))) < 0:
        triangles, faces = triangles[:, ::-1], -faces
    solid = np.linalg.norm(faces, axis=1) > 1e-9
    triangles, faces = triangles[solid], faces[solid]

    _, welded = np.unique(np.round(points, 5) + 0.0, axis=0, return_inverse=True)
    sums = np.zeros((welded.max() + 1, 3))
    np.add.at(sums, welded[triangles], (unit(faces) * np.linalg.norm(faces, axis=1, keepdims=True) ** 0.5)[:, None])
    normals = unit(sums[welded] + [0, 1e-9, 0])
    uvs = np.stack(np.meshgrid(rect[0] + u * rect[2], rect[1] + v * rect[3]), -1).reshape(-1, 2)
    return Mesh(points, triangles, normals, uvs, np.ones_like(points), _weights(patch, points, joints))


def melt_into(limb, trunk, reach=0.045):
    """Eases a limb's normals toward the trunk's where the two meet, so that no crease shows."""
    _, nearest = cKDTree(trunk.points).query(limb.points)
    height = np.sum((limb.points - trunk.points[nearest]) * trunk.normals[nearest], axis=1)
    limb.normals = unit(lerp(limb.normals, trunk.normals[nearest], 0.85 * ramp(height, reach, 0.005)[:, None]))


def occlude(shape, occluders, strength=0.5):
    """Darkens the vertices of `shape` by how much of their sky the occluders' triangles cover."""
    corners = np.concatenate([o.points[o.faces] for o in occluders])
    faces = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]) / 2
    area = np.linalg.norm(faces, axis=1)
    offset = corners.mean(axis=1)[None] - (shape.points + shape.normals * 0.004)[:, None]
    distance2 = np.sum(offset ** 2, axis=-1)
    toward = offset / np.sqrt(distance2)[..., None]
    cover = (np.clip(-np.einsum("vfk,fk->vf", toward, unit(faces)), 0, 1)
             * np.clip(np.einsum("vfk,vk->vf", toward, shape.normals), 0, 1) * area / (np.pi * distance2 + area))
    shape.colours = shape.colours * (1 - strength * np.clip(cover.sum(axis=1), 0, 0.8))[:, None]
