"""Bridle, saddle, ear net and boots, fitted to the sculpted horse. UVs cover one item's picture, 0 to 1."""

import numpy as np
from scipy.spatial import cKDTree

from common.colour import linear
from common.mesh import join, sheet, tube
from common.space import X, Y, Z, keyed, lerp, smoothstep, spline, unit, vec

from . import body, skin
from .skeleton import BIT_RING, HEAD_ALONG, HEAD_OUT, REIN, REST, SEAT, SIDES, STIRRUP_BAR, STIRRUP_TREAD, on_head

# left, top, width, height in an item's picture
SADDLE_AREAS = {"pad": (0.02, 0.02, 0.58, 0.54), "flap": (0.02, 0.60, 0.42, 0.38), "seat": (0.64, 0.02, 0.34, 0.54),
                "strap": (0.48, 0.60, 0.10, 0.38), "girth": (0.62, 0.60, 0.16, 0.38), "iron": (0.82, 0.60, 0.16, 0.38)}
LIFTS = (0.0, 0.005, 0.012)  # by level of detail: a coarser saddle must stand farther off the curve of the back
NET_AREAS = {"cap": (0.04, 0.04, 0.44, 0.92), "ear": (0.54, 0.04, 0.42, 0.92)}
BRIDLE_LEATHER, STEEL, BRASS = (linear(code) for code in ("3d2418", "d5d8dc", "d9b45c"))


def in_area(mesh, area):
    return mesh.having(uvs=mesh.uvs * area[2:] + area[:2])


def facing(mesh, outward):
    return mesh if (mesh.normals * outward).sum() > 0 else mesh.flipped()


class Saddler:
    def __init__(self, volume, whole_skin):
        self.volume, self._skin, self._tree = volume, whole_skin, cKDTree(whole_skin.points)

    def saddle(self, level):
        left = [in_area(mesh, SADDLE_AREAS[name]) for name, mesh in
                (("pad", self._pad(level)), ("flap", self._flap(level)), ("girth", self._girth(level)))]
        parts = [self._worn(mesh) for mesh in (*left, *(mesh.mirrored() for mesh in left))]
        parts.append(in_area(self._seat(level), SADDLE_AREAS["seat"]).having(weights=skin.rigid("spine2")))
        if level == 2:
            return join(parts)
        leather, iron = self._stirrup()
        stirrup = join([in_area(leather, SADDLE_AREAS["strap"]), in_area(iron, SADDLE_AREAS["iron"])])
        for (side, _), mesh in zip(SIDES, (stirrup, stirrup.mirrored())):
            parts.append(mesh.having(weights=skin.chain(mesh.points[:, 1], "spine2", (f"stirrup.{side}", 1.4, 1.15))))
        return join(parts)

    def bridle(self):
        """Straps are lines of (from the poll, degrees round from the face)."""
        straps = [self._strap(line, width, rows) for line, width, rows in (
            ([(-0.012, 0), (0.03, 52), (0.11, 74), (0.26, 84), (0.40, 88), (0.495, 106)], 0.019, 11),  # crown and cheek
            ([(0.405, 0), (0.405, 60), (0.405, 120), (0.41, 180)], 0.030, 11),  # noseband
            ([(0.05, 60), (0.066, 100), (0.10, 140), (0.125, 165), (0.13, 180)], 0.013, 9))]  # throatlatch
        browband = self._strap([(0.092, 0), (0.088, 32), (0.072, 66)], 0.019, 5, 0.011)
        buckle = self._strap([(0.285, 84.5), (0.305, 85.3)], 0.025, 2, 0.0115)
        turn = np.linspace(0, 2 * np.pi, 9)[:, None]
        ring = tube(BIT_RING + 0.027 * (Y * np.cos(turn) + Z * np.sin(turn)), 0.005, 3)
        left = join([*(strap.having(colours=BRIDLE_LEATHER) for strap in straps), browband.having(colours=BRASS),
                     buckle.having(colours=BRASS), ring.having(colours=STEEL)])
        return join([self._worn(left), self._worn(left.mirrored()), self._reins().having(colours=BRIDLE_LEATHER)])

    def ear_net(self):
        across, down = np.meshgrid(np.linspace(0, 1, 5), np.linspace(0, 1, 6))
        along = lerp(-0.035, lerp(0.215, 0.085, across ** 0.8), down)
        cap = self._surface(self._round_head(along.ravel(), 62 * across.ravel()), along.shape, 0.013)
        ear = sheet(body.ear_grid(6, 6, swell=0.005), closed=True).flipped()
        return join([body.on_both_sides(in_area(cap, NET_AREAS["cap"])),
                     body.on_both_sides(in_area(ear, NET_AREAS["ear"]), "ear")])

    def boots(self):
        """Each boot's u starts on the inside of the leg and passes the front at a quarter."""
        parts = []
        for joint, top in (("fore_pastern.L", 0.415), ("hind_pastern.L", 0.44)):
            heights = np.array([top, top - 0.014, 0.235, 0.17, 0.145])
            turn = np.linspace(0, 2 * np.pi, 7, endpoint=False)
            outward = np.tile(np.c_[-np.cos(turn), 0 * turn, np.sin(turn)], (len(heights), 1))
            starts = REST[joint] * (1, 0, 1) + np.repeat(heights, len(turn))[:, None] * Y
            padding = np.repeat((0.004, 0.014, 0.014, 0.012, 0.005), len(turn))[:, None]
            grid = (self.volume.cast(starts, outward) + outward * padding).reshape(len(heights), -1, 3)
            boot = sheet(grid, closed=True)
            boot = facing(boot, (boot.points - REST[joint]) * (1, 0, 1))
            boot = in_area(boot.having(uvs=np.c_[boot.uvs[:, 0], (top - boot.points[:, 1]) / (top - 0.145)]),
                           (0.03, 0.03, 0.94, 0.94))
            parts += [mesh.having(weights=skin.body_weights(mesh.points)) for mesh in (boot, boot.mirrored())]
        return join(parts)

    def _worn(self, mesh):
        distances, nearest = self._tree.query(mesh.points, 4)
        shares = 1 / distances ** 2
        return mesh.having(weights=np.einsum("nk,nkj->nj", shares / shares.sum(axis=1, keepdims=True),
                                             self._skin.weights[nearest]))

    def _round_barrel(self, forward, degrees):
        angle = np.radians(degrees)
        return self.volume.cast(vec(0, 1.25, 0) + np.outer(forward, Z),
                                np.outer(np.sin(angle), X) + np.outer(np.cos(angle), Y))

    def _round_head(self, along, degrees):
        angle = np.radians(degrees)
        starts = on_head(0, 0) + np.outer(along, HEAD_ALONG) + np.outer(np.interp(along, (0, 0.2, 0.5),
                                                                                  (-0.07, -0.09, -0.06)), HEAD_OUT)
        return self.volume.cast(starts, np.outer(np.sin(angle), X) + np.outer(np.cos(angle), HEAD_OUT), 0.3)

    def _surface(self, points, shape, height):
        normals = self.volume.normals(points, 0.012)
        mesh = facing(sheet((points + normals * np.reshape(height, (-1, 1))).reshape(*shape, 3)), normals)
        return mesh.having(normals=unit(mesh.normals + normals))

    def _pad(self, level):
        u, v = np.meshgrid(np.linspace(0, 1, (7, 4, 3)[level]), np.linspace(0, 1, (7, 6, 5)[level]) ** 1.25)
        forward = lerp(-0.215 + 0.02 * v, keyed(v, (0, 0.40), (0.6, 0.45), (1, 0.41)), u)
        pad = self._surface(self._round_barrel(forward.ravel(), 96 * v.ravel()), u.shape, 0.017 + LIFTS[level])
        return pad.having(uvs=np.c_[u.ravel(), v.ravel()])

    def _flap(self, level):
        u, v = np.meshgrid(*(((0, 0.5, 1), (0, 0.35, 0.7, 1)) if level else
                             ((0, 0.06, 0.45, 0.72, 0.88, 1), (0, 0.2, 0.45, 0.7, 0.9, 1))))
        back = keyed(v, (0, -0.02), (0.45, 0.035), (0.9, 0.06), (1, 0.11))
        front = keyed(v, (0, 0.335), (0.5, 0.41), (0.7, 0.405), (0.9, 0.36), (1, 0.29))
        knee_roll = 0.022 * smoothstep(0.6, 0.88, u) * np.sin(np.pi * v ** 0.8)
        height = np.where((u % 1 == 0) | (v == 1), 0.022, 0.034 + knee_roll) + 2.5 * LIFTS[level]
        flap = self._surface(self._round_barrel(lerp(back, front, u).ravel(), lerp(12, 84, v).ravel()), u.shape, height)
        return flap.having(uvs=np.c_[u.ravel(), v.ravel()])

    def _girth(self, level):
        u, v = np.meshgrid((0, 1), np.linspace(0, 1, (7, 5, 4)[level]))
        return self._surface(self._round_barrel((0.215 + 0.085 * u + 0.03 * v).ravel(), lerp(88, 180, v).ravel()),
                             u.shape, 0.011 + LIFTS[level])

    def _seat(self, level):
        # forward, top, half width, height of the lower edge
        sections = [(-0.155, 1.615, 0.06, 1.575), (-0.165, 1.715, 0.075, 1.555), (-0.135, 1.728, 0.125, 1.535),
                    (-0.07, 1.675, 0.152, 1.52), (0.0, SEAT[1] + 0.004, 0.150, 1.515), (SEAT[2], SEAT[1], 0.132, 1.52),
                    (0.19, 1.660, 0.112, 1.535), (0.29, 1.703, 0.098, 1.555), (0.335, 1.712, 0.085, 1.57),
                    (0.35, 1.655, 0.05, 1.60)]
        across = np.array([-1, -0.98, -0.62, 0, 0.62, 0.98, 1])
        drop = np.array([1, 0.45, 0.12, 0, 0.12, 0.45, 1])
        grid = np.array([np.c_[across * width, lerp(top, edge, drop), np.full(7, z)]
                         for z, top, width, edge in sections])
        return facing(sheet(grid[[0, 2, 5, 8, 9]][:, ::2] if level == 2 else grid), Y)

    def _stirrup(self):
        eye = STIRRUP_TREAD + vec(-0.004, 0.135, 0)
        over_flap = self._round_barrel(np.full(4, STIRRUP_BAR[2] - 0.01), np.array([20, 42, 64, 86]))
        path = np.vstack([over_flap + 0.042 * self.volume.normals(over_flap, 0.012), eye])
        leather = facing(sheet(np.stack([path - 0.014 * Z, path + 0.014 * Z], axis=1)), X)
        arch = [(-0.06, -0.008), (-0.062, 0.06), (-0.036, 0.12), (0, 0.137), (0.036, 0.12), (0.062, 0.06),
                (0.06, -0.008)]
        branches = tube([STIRRUP_TREAD + vec(x, y, 0) for x, y in arch], 0.008, 3, Z)
        tread = tube([STIRRUP_TREAD + vec(x, -0.008, 0) for x in (-0.064, 0.064)], [(0.028, 0.008)], 4, Z)
        return leather, join([branches, tread])

    def _strap(self, line, width, rows, height=0.0075):
        along, degrees = spline(np.array(line) * (1, 0.002),
                                rows).T if len(line) > 2 else (np.array(line) * (1, 0.002)).T
        path = self._round_head(along, degrees / 0.002)
        normals = self.volume.normals(path, 0.012)
        half = unit(np.cross(normals, np.gradient(path, axis=0))) * width / 2
        strap = facing(sheet(np.stack([path - half, path + half], axis=1) + normals[:, None] * height),
                       np.repeat(normals, 2, axis=0))
        return strap.having(normals=np.repeat(normals, 2, axis=0))

    def _reins(self):
        parts = []
        for side, _ in SIDES:
            joints = [f"{name}.{side}" for name in REIN]
            rein = tube(np.linspace(REST[joints[0]], REST[joints[-1]], 9), [(0.004, 0.011)], 4)
            along = (REST[joints[0]][2] - rein.points[:, 2]) / (REST[joints[0]][2] - REST[joints[1]][2])
            parts.append(rein.having(weights=sum(np.outer(np.maximum(0, 1 - np.abs(along - i)), skin.rigid(joint))
                                                 for i, joint in enumerate(joints))))
        left, right = (f"{REIN[-1]}.{side}" for side, _ in SIDES)
        bight = tube(np.linspace(REST[left], REST[right], 4) - np.outer((0, -0.012, -0.012, 0), Y), [(0.009, 0.004)], 3,
                     Z)
        share = np.clip((REST[left][0] - bight.points[:, 0]) / (2 * REST[left][0]), 0, 1)
        return join([*parts, bight.having(weights=skin.mix(skin.rigid(left), skin.rigid(right), share))])
