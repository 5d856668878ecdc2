"""Triangle meshes and the ways to make them. Front faces wind counter-clockwise."""

from dataclasses import dataclass, replace
from typing import Optional

import numpy as np

from .space import MIRROR, unit

ATTRIBUTES = ("normals", "uvs", "colours", "weights")


@dataclass
class Mesh:
    points: np.ndarray  # (n, 3)
    faces: np.ndarray  # (m, 3)
    normals: Optional[np.ndarray] = None  # smooth ones are worked out when left out
    uvs: Optional[np.ndarray] = None  # (n, 2), origin top left
    colours: Optional[np.ndarray] = None  # (n, 3), linear
    weights: Optional[np.ndarray] = None  # (n, joints); the four greatest of a row are written

    def __post_init__(self):
        self.points = np.asarray(self.points, dtype=float)
        self.faces = np.asarray(self.faces, dtype=int).reshape(-1, 3)
        if self.normals is None:
            self.normals = smooth_normals(self.points, self.faces)

    def having(self, **attributes):
        """A copy with these attributes; a single value is given to every point."""
        spread = {name: np.broadcast_to(value, (len(self.points), np.shape(value)[-1])).astype(float)
                  for name, value in attributes.items()}
        return replace(self, **spread)

    def moved(self, offset=(0, 0, 0), turn=np.eye(3), scale=1.0):
        """Scaled, then turned, then shifted."""
        return replace(self, points=(self.points * scale) @ turn.T + offset,
                       normals=unit(self.normals / scale) @ turn.T)

    def mirrored(self):
        return replace(self, points=self.points * MIRROR, normals=self.normals * MIRROR, faces=self.faces[:, ::-1])

    def flipped(self):
        return replace(self, normals=-self.normals, faces=self.faces[:, ::-1])

    def subset(self, keep_faces):
        used, faces = np.unique(self.faces[keep_faces], return_inverse=True)
        kept = {name: getattr(self, name)[used] for name in ATTRIBUTES if getattr(self, name) is not None}
        return Mesh(self.points[used], faces, **kept)


def smooth_normals(points, faces):
    """Area-weighted normals, shared by points that lie in the same place."""
    _, place = np.unique(np.round(points, 5) + 0.0, axis=0, return_inverse=True)
    a, b, c = (points[faces[:, i]] for i in range(3))
    summed = np.zeros((place.max() + 1, 3))
    np.add.at(summed, place[faces], np.cross(b - a, c - a)[:, None])
    summed[np.linalg.norm(summed, axis=1) < 1e-11] = (0, 1, 0)
    return unit(summed)[place]


def join(meshes):
    """One mesh of many. It has the attributes that all of them have."""
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.points) for mesh in meshes])
    shared = {name: np.vstack([getattr(mesh, name) for mesh in meshes])
              for name in ATTRIBUTES if all(getattr(mesh, name) is not None for mesh in meshes)}
    return Mesh(np.vstack([mesh.points for mesh in meshes]),
                np.vstack([mesh.faces + start for mesh, start in zip(meshes, starts)]), **shared)


def sheet(grid, closed=False):
    """A surface through a (rows, columns, 3) grid, facing along (next column) x (next row).

    u runs along a row and v down the rows. `closed` joins the last column to the first.
    """
    grid = np.asarray(grid, dtype=float)
    if closed:
        grid = np.concatenate([grid, grid[:, :1]], axis=1)
    rows, columns = grid.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = (corner.ravel() for corner in (index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]))
    faces = np.vstack([np.c_[a, b, c], np.c_[a, c, d]])
    points = grid.reshape(-1, 3)
    area = np.linalg.norm(np.cross(*(points[faces[:, i]] - points[faces[:, 0]] for i in (1, 2))), axis=1)
    u, v = np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows))
    return Mesh(points, faces[area > 1e-12], uvs=np.c_[u.ravel(), v.ravel()])


def tube(path, radii, sides=8, across=(1, 0, 0)):
    """A tube along `path`. A radius is one number, or a pair (along `across`, square to it); 0 closes an end."""
    path = np.asarray(path, dtype=float)
    radii = np.asarray(radii, dtype=float)
    radii = np.broadcast_to(radii if radii.ndim == 2 else radii.reshape(-1, 1), (len(path), 2))
    tangent = unit(np.gradient(path, axis=0))
    second = unit(np.cross(tangent, across))
    first = np.cross(second, tangent)
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False)[None, :, None]
    return sheet(path[:, None] + (first * radii[:, :1])[:, None] * np.cos(angle)
                 + (second * radii[:, 1:])[:, None] * np.sin(angle), closed=True)


def ellipsoid(centre, radii, sides=10, rings=6):
    latitude = np.linspace(0, np.pi, rings + 1)
    ball = tube(np.outer(-np.cos(latitude), (0, 1, 0)), np.round(np.sin(latitude), 9), sides)
    return ball.moved(centre, scale=np.asarray(radii, dtype=float))
