"""A small modelling kit: painted faces, boxes, beams, turned shapes and cut-out cards, in metres."""
import contextlib
import dataclasses

import numpy as np
from scipy.spatial import ConvexHull
from scipy.spatial.transform import Rotation

from common.space import unit

from . import cutouts, trim
from .palette import UNTINTED

UP = np.array([0., 1., 0.])
TURNING_LIMIT = 8.  # metres; a turning card stores its reach in vertex alpha, as a share of this
TURNING_STEP = TURNING_LIMIT / 255


def sphere_points(count):
    """`count` evenly spread directions."""
    index = np.arange(count) + .5
    y, turn = 1 - 2 * index / count, index * np.pi * (3 - np.sqrt(5))
    return np.stack([np.sqrt(1 - y * y) * np.cos(turn), y, np.sqrt(1 - y * y) * np.sin(turn)], 1)


@dataclasses.dataclass
class Triangles:
    """Loose triangles: the first four arrays hold a value for each corner, the others for each triangle."""
    position: np.ndarray
    normal: np.ndarray
    uv: np.ndarray
    colour: np.ndarray
    cutout: np.ndarray
    flat: np.ndarray
    turning: np.ndarray  # the half width of a card that turns to face the view, else 0

    def where(self, chosen):
        return Triangles(*(getattr(self, field.name)[chosen] for field in dataclasses.fields(self)))


def _clip(points, axis, limit):
    """The part of a convex polygon where dot(point, axis) <= limit."""
    kept = []
    for a, b in zip(points, points[1:] + points[:1]):
        over_a, over_b = a @ axis - limit, b @ axis - limit
        if over_a <= 1e-6:
            kept.append(a)
        if over_a * over_b < 0 and min(abs(over_a), abs(over_b)) > 1e-6:
            kept.append(a + (b - a) * over_a / (over_a - over_b))
    return kept


def _slices(points, axis, step):
    """Cuts a convex polygon into equal bands no wider than `step`, each with its start and width."""
    reach = np.array(points) @ axis
    count = max(1, int(np.ceil(np.ptp(reach) / step - 1e-6)))
    width = np.ptp(reach) / count
    for low in reach.min() + width * np.arange(count):
        band = _clip(_clip(points, axis, low + width), -axis, -low)
        if len(band) >= 3:
            yield band, low, width if count > 1 else trim.STRIP_METRES


class Mesh:
    """One level of detail of a prop. A colour is linear RGB, or a function of the corners' positions."""

    def __init__(self, level=0, seed=0):
        self.level = level
        self.fine = level == 0
        self.rng = np.random.default_rng(seed)
        self.colliders = []
        self.skyward = 0.  # leans normals upward, which keeps thin white things bright on their shaded side
        self._parts = []
        self._matrix = np.eye(4)

    @contextlib.contextmanager
    def at(self, x=0., y=0., z=0., yaw=0., pitch=0., roll=0., scale=1.):
        """Moves, turns (degrees) and scales everything made inside the block."""
        outer, local = self._matrix, np.eye(4)
        local[:3, :3] = Rotation.from_euler("YXZ", [yaw, pitch, roll], degrees=True).as_matrix() * scale
        local[:3, 3] = x, y, z
        self._matrix = outer @ local
        yield
        self._matrix = outer

    def solid(self, centre, size):
        """Adds a box collider; it stays square to the prop's own axes."""
        turn = self._matrix[:3, :3]
        self.colliders.append((turn @ centre + self._matrix[:3, 3], abs(turn) @ size))

    def add(self, points, faces, normals, uvs, colour, skin=None, flat=False, turning=0.):
        """Adds indexed triangles; those without a skin use the cut-out sheet."""
        points, faces, turn = np.asarray(points, float), np.asarray(faces), self._matrix[:3, :3]
        colour = np.broadcast_to(colour(points) if callable(colour) else colour, points.shape)
        if skin:
            colour = colour / max(trim.brightness(skin), colour.max())
        normals = unit(np.broadcast_to(normals, points.shape) @ np.linalg.inv(turn))
        normals = unit(normals + UP * self.skyward)
        position = (points @ turn.T + self._matrix[:3, 3])[faces]
        area = np.linalg.norm(np.cross(position[:, 1] - position[:, 0], position[:, 2] - position[:, 0]), axis=1)
        self._parts.append(Triangles(position, normals[faces], np.asarray(uvs)[faces], colour[faces],
                                     np.full(len(faces), skin is None), np.full(len(faces), flat),
                                     np.full(len(faces), turning)).where(area > 1e-8))

    def triangles(self):
        return Triangles(*(np.concatenate([getattr(part, field.name) for part in self._parts])
                           for field in dataclasses.fields(Triangles)))

    def face(self, points, colour, skin="plaster", along=None, step=None, both=False):
        """A flat convex polygon, anticlockwise from the front, cut every `step` metres to carry shading."""
        points = [np.array(p, float) for p in points]
        normal = unit(sum(np.cross(a, b) for a, b in zip(points, points[1:] + points[:1])))
        if along is None or abs(unit(along) @ normal) > .9:
            along = np.cross(UP, normal) if abs(normal[1]) < .99 else (1, 0, 0)
        across, shift = unit(along), self.rng.integers(16) * trim.REPEAT_METRES / 16
        rise = unit(np.cross(normal, across))
        for band, low, height in _slices(points, rise, trim.STRIP_METRES):
            for piece, _, _ in _slices(band, across, step if step and self.fine else 1e6):
                piece = np.array(piece)
                uvs = trim.uv(skin, piece @ across + shift, (piece @ rise - low) / height * trim.STRIP_METRES)
                self.add(piece, [(0, i, i + 1) for i in range(1, len(piece) - 1)], normal, uvs, colour, skin, True)
        if both:
            self.face(points[::-1], colour, skin, along, step)

    def panel(self, x, y, z, width, height, colour, skin="plaster", **options):
        """An upright rectangle facing +z, given by the middle of its lower edge."""
        left, right = x - width / 2, x + width / 2
        self.face([(left, y, z), (right, y, z), (right, y + height, z), (left, y + height, z)], colour, skin, **options)

    def floor(self, x, y, z, width, depth, colour, skin="plaster", **options):
        self.face([(x + i * width / 2, y, z + k * depth / 2) for i, k in ((-1, 1), (1, 1), (1, -1), (-1, -1))],
                  colour, skin, **options)

    def prism(self, near, far, colour, skin="plaster", caps=(True, True), **options):
        """Joins two outlines; `far` is anticlockwise seen from beyond it."""
        for i in range(len(near)):
            self.face([near[i - 1], near[i], far[i], far[i - 1]], colour, skin, **options)
        for wanted, outline in zip(caps, (near[::-1], far)):
            if wanted:
                self.face(outline, colour, skin, **options)

    def box(self, base, size, colour, skin="grain", taper=1., top=True, under=False, **options):
        """A box standing on the point `base`."""
        ring = np.array([(-1, 0, 1), (1, 0, 1), (1, 0, -1), (-1, 0, -1)]) * size / 2
        if skin == "grain" and size[1] > max(size[0], size[2]):
            options["along"] = UP
        self.prism(ring + base, ring * taper + base + UP * size[1], colour, skin, (under, top), **options)

    def beam(self, start, end, width, height, colour, skin="grain", caps=False):
        start, end = np.array(start, float), np.array(end, float)
        axis = unit(end - start)
        side = unit(np.cross(UP, axis)) if abs(axis[1]) < .999 else np.array([1., 0, 0])
        ring = np.array([side * i * width + np.cross(axis, side) * k * height
                         for i, k in ((-.5, -.5), (.5, -.5), (.5, .5), (-.5, .5))])
        self.prism(ring + start, ring + end, colour, skin, (caps, caps), along=axis)

    def tube(self, path, radii, colour, skin="grain", sides=6, ends=None):
        """A smooth round limb along `path`; `ends` is the colour of its cut ends, if it has any."""
        path = np.array(path, float)
        radii = np.broadcast_to(radii, len(path))
        axes = unit(np.gradient(path, axis=0))
        first = unit(np.cross(axes, np.eye(3)[abs(axes).max(0).argmin()]))
        turn = np.linspace(0, 2 * np.pi, sides + 1)[:, None]
        normals = first[:, None] * np.cos(turn) + np.cross(axes, first)[:, None] * np.sin(turn)
        rings = path[:, None] + normals * radii[:, None, None]
        run = np.r_[0, np.linalg.norm(np.diff(path, axis=0), axis=1).cumsum()]
        uvs = trim.uv(skin, run[:, None], turn.T * min(radii.max() * 1.5, trim.STRIP_METRES / (2 * np.pi)))
        self._grid(rings, normals, uvs, colour, skin)
        if ends is not None:
            self.face(rings[0, :-1][::-1], ends, "grain")
            self.face(rings[-1, :-1], ends, "grain")

    def lathe(self, base, profile, colour, skin="plaster", sides=8):
        """Turns (radius, height) pairs about the upright through `base`, going up the outside."""
        turn = np.linspace(0, 2 * np.pi, sides + 1) + np.pi / sides
        outward = np.stack([np.sin(turn), 0 * turn, np.cos(turn)], 1)
        profile = np.array(profile, float)
        slopes = unit(np.diff(profile, axis=0))
        for i, slope in enumerate(slopes):
            pair = profile[i:i + 2]
            neighbours = slopes[max(i - 1, 0)], slopes[min(i + 1, len(slopes) - 1)]
            tangents = [slope + other if slope @ other > .75 else slope for other in neighbours]
            rise = min(np.linalg.norm(pair[1] - pair[0]), trim.STRIP_METRES)
            self._grid(np.array([outward * r + UP * y + base for r, y in pair]),
                       np.array([outward * dy - UP * dr for dr, dy in tangents]),
                       trim.uv(skin, turn * pair[:, 0].max(), np.array([[0], [rise]])), colour, skin)

    def sheet(self, points, normals, colour, skin):
        """A smooth surface through rows of points that follow one another along x."""
        run = np.r_[0, np.linalg.norm(np.diff(points[0], axis=0), axis=1).cumsum()]
        folded = abs(run / run[-1] * 2 - 1) * trim.STRIP_METRES
        self._grid(points, normals, trim.uv(skin, points[..., 0], folded), colour, skin)

    def _grid(self, points, normals, uvs, colour, skin):
        rows, columns = points.shape[:2]
        cells = [r * columns + c for r in range(rows - 1) for c in range(columns - 1)]
        faces = [t for i in cells for t in ((i, i + 1, i + columns + 1), (i, i + columns + 1, i + columns))]
        self.add(points.reshape(-1, 3), faces, normals.reshape(-1, 3), uvs.reshape(-1, 2), colour, skin)

    def blob(self, centre, radii, colour, skin="plaster", points=14, lumps=0., normals=None, hidden=None):
        """A rounded lump. `normals` and `hidden` are functions of positions; wholly hidden faces are left out."""
        ball = sphere_points(points)
        faces = ConvexHull(ball).simplices
        inward = np.linalg.det(ball[faces]) < 0
        faces[inward] = faces[inward, ::-1]
        skin_points = ball * (1 + self.rng.uniform(-lumps, lumps, (points, 1))) * radii + centre
        faces = faces[~(hidden(skin_points) if hidden else skin_points[:, 1] < -.05)[faces].all(1)]
        if not len(faces):
            return
        corners, directions = skin_points[faces], ball[faces]
        # Each face takes its pattern from the side it mostly looks to.
        looks = abs(directions.sum(1)).argmax(1)[:, None]
        offset = directions * min(np.mean(radii), .5 * trim.STRIP_METRES)
        uvs = trim.uv(skin, np.where(looks == 0, offset[..., 2], offset[..., 0]),
                      np.where(looks == 1, offset[..., 2], offset[..., 1]) + .5 * trim.STRIP_METRES)
        corners = corners.reshape(-1, 3)
        self.add(corners, np.arange(len(corners)).reshape(-1, 3),
                 normals(corners) if normals else (directions / radii).reshape(-1, 3), uvs.reshape(-1, 2), colour, skin)

    def card(self, picture, centre, right, up, colour=UNTINTED, normals=None):
        """A cut-out picture seen from both sides; `right` and `up` reach from its middle to its edges."""
        right, up = np.array(right, float), np.array(up, float)
        points = np.array([-right - up, right - up, right + up, -right + up]) + centre
        facing = np.cross(right, up) if normals is None else normals(points) if callable(normals) else normals
        self.add(points, [(0, 1, 2), (0, 2, 3)], facing, cutouts.corners(picture), colour)

    def puff(self, picture, centre, reach, colour, normals):
        """A square card, `reach` from its middle to its edges, which the game turns to face the view."""
        turn = self._matrix[:3, :3]
        reach = round(reach * np.linalg.norm(turn[:, 1]) / TURNING_STEP) * TURNING_STEP
        square = np.array([(-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0)]) * reach @ np.linalg.inv(turn).T
        self.add(square + centre, [(0, 1, 2), (0, 2, 3)], normals, cutouts.corners(picture), colour, turning=reach)

    def emblem(self, picture, centre, size, colour=UNTINTED):
        self.card(picture, centre, (size / 2, 0, 0), (0, size / 2, 0), colour)
