"""The nine coats and the markings, painted by where each texel lies on the horse."""

from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.spatial import cKDTree

from common.colour import rgb
from common.mesh import join
from common.raster import Texels
from common.sculpt import along_line, ball, stroke
from common.space import lerp, smoothstep, unit, vec

from . import anatomy, body
from .skeleton import EYE, EYE_TURN

WHITE_HAIR = rgb("ebe6dd")
STOCKING_TOP = 0.50


@dataclass(frozen=True)
class Coat:
    name: str
    main: str
    top: str  # along the back
    soft: str  # belly, flank and behind the elbow
    points: str  # lower legs and ear rims
    muzzle: str
    dapples: float = 0.0
    pattern: str = ""


COATS = {
    "01": Coat("chestnut", "a8623a", "8b4b2c", "c18856", "985a36", "463330", 0.03),
    "02": Coat("bay", "86452a", "5b2e1d", "a8683c", "211a19", "2a2020", 0.07),
    "03": Coat("palomino", "d6a866", "c18f4f", "e6cb98", "d2ae78", "64524a", 0.06),
    "04": Coat("strawberry roan", "94573a", "7e462f", "a8704f", "7a452d", "4a342e", 0.0, "roan"),
    "05": Coat("buckskin", "c4a274", "9f7d54", "dcc49c", "2c231f", "352a26", 0.05),
    "06": Coat("skewbald", "7a4528", "5e3320", "965e38", "663a23", "3c2b27", 0.0, "pinto"),
    "07": Coat("black", "383435", "2b2b31", "4a3e38", "1f1d1f", "282426", 0.08),
    "08": Coat("dapple grey", "c9cacc", "a9abb1", "e4e2de", "5c5c63", "46434a", 0.0, "dapple"),
    "09": Coat("liver chestnut", "643a29", "482a20", "855338", "503024", "2c211e", 0.10),
}


def noise(points, size, seed):
    """Smooth noise of about -1 to 1 with features `size` across."""
    lattice = np.random.default_rng(seed).normal(0, 0.6, (32, 32, 32))
    return ndimage.map_coordinates(lattice, (points / size).T, order=3, mode="grid-wrap")


def paint(colour, over, share):
    return lerp(colour, over, np.clip(share, 0, 1)[:, None])


class Painter:
    """Knows the place, slope and relief of every texel of the body."""

    def __init__(self, volume, left_skin, size=1024):
        parts = {"skin": left_skin, **{name: mesh for name, (mesh, _) in body.left_features(0).items()}}
        self.texels = Texels(join(parts.values()), size)
        ends = np.cumsum([len(mesh.faces) for mesh in parts.values()])
        part = np.searchsorted(ends, self.texels.faces, side="right")
        self.on = {name: part == index for index, name in enumerate(parts)}
        self.uv = self.texels.spread(self.texels.mesh.uvs)
        self.p = self.texels.spread(self.texels.mesh.points)
        self.n = unit(self.texels.spread(self.texels.mesh.normals))
        skin = self.on["skin"]
        self.p[skin] = volume.onto(self.p[skin])
        self.n[skin] = volume.normals(self.p[skin], 0.005)
        self.head = anatomy.in_head(self.p)
        self.on_head = smoothstep(1.0, 1.2, self.p[:, 2])
        self.light, self.sheen = self._relief(volume)
        self.dapples = self._dapples()
        self.grain = 0.6 * noise(self.p * (1, 1, 0.35), 0.004, 1) + 0.6 * noise(self.p, 0.07, 2)

    def coat(self, coat):
        x, y, z = self.p.T
        up = self.n[:, 1]
        colour = np.tile(rgb(coat.main), (len(x), 1))
        colour = paint(colour, rgb(coat.top),
                       smoothstep(0.1, 0.95, up) * smoothstep(1.2, 1.5, y) * (1 - 0.6 * self.on_head))
        soft = (smoothstep(-0.25, -0.9, up) * smoothstep(0.8, 0.9, y) * 0.7
                + 0.7 * stroke(self.p[:, [2, 1]], [(-0.2, 1.36), (-0.25, 1.0)], 0.09)
                + 0.5 * stroke(self.p[:, [2, 1]], [(0.36, 1.16), (0.36, 0.88)], 0.06)
                + 0.5 * smoothstep(0, -0.8, self.n[:, 0]) * smoothstep(0.6, 0.9, y) * (1 - self.on_head))
        colour = paint(colour, rgb(coat.soft), soft)
        colour *= 1 + coat.dapples * (self.dapples[:, None] - 0.5) * self._barrel()[:, None] * 0.8
        if coat.pattern == "dapple":
            colour = self._dapple_grey(colour)
        if coat.pattern == "roan":
            frost = smoothstep(0.62, 1.05, y) * smoothstep(1.15, 0.7, z) * (0.52 + 0.14 * noise(self.p, 0.006, 5)
                                                                              + 0.09 * noise(self.p, 0.09, 6))
            colour = paint(colour, rgb("d9cbbd"), frost)
        colour = paint(colour, rgb(coat.points), smoothstep(0.80, 0.50, y + 0.03 * self.grain))
        colour = self._face(colour, coat)
        if coat.pattern == "pinto":
            colour = paint(colour, WHITE_HAIR, self._patches())
        colour = self._lit(self._hooves(colour, rgb("b9a382") if coat.pattern == "pinto" else rgb("4e443e")))
        return self.texels.image(self._eye(colour))

    def leg_marking(self, light):
        """White socks on pale hooves, or black stockings."""
        y, z = self.p[:, 1], self.p[:, 2]
        edge = y + 0.014 * noise(self.p, 0.022, 7) + 0.004 * noise(self.p, 0.005, 8)
        top = np.where(z > 0, 0.30, 0.42)
        cover = smoothstep(0.005, -0.005, edge - top) if light else smoothstep(STOCKING_TOP - 0.01, 0.34, edge)
        colour = np.tile(WHITE_HAIR if light else rgb("241e1d"), (len(y), 1))
        colour = self._lit(self._hooves(colour, rgb("c7ae88" if light else "403834")))
        return self.texels.image(np.c_[colour, cover * self.on["skin"]]).resize((512, 512), Image.BOX)

    def _relief(self, volume):
        """Light that the fine shape adds or takes away, and the gloss of a groomed coat."""
        p, n = self.p, self.n
        hidden = sum(np.clip(1 - volume.at(p + n * reach) / reach, 0, 1) * share
                     for reach, share in ((0.015, 0.25), (0.04, 0.3), (0.09, 0.3)))
        ridges = 26 * (volume.at(p, 0.012) - volume.at(p)) * (1 - 0.6 * smoothstep(0.8, 0.6, p[:, 1]))
        broad = volume.normals(p, 0.03)
        light = 1 - 0.55 * hidden + np.clip(2.2 * ridges, -0.2, 0.10) + 0.30 * (n[:, 1] - broad[:, 1])
        sheen = np.exp(-((n[:, 1] - 0.48) / 0.2) ** 2) * (1 - hidden) * (1 + 0.25 * noise(p * (1, 0.3, 1), 0.008, 3))
        plain = ~self.on["skin"]
        return np.where(plain, 0.95, light), np.where(plain, 0, sheen)

    def _lit(self, colour):
        colour = colour * (self.light * (1 + 0.022 * self.grain))[:, None]
        return colour + self.sheen[:, None] * (0.17 * colour + 0.05) * (1 - 0.8 * colour)

    def _barrel(self):
        return smoothstep(0.8, 1.1, self.p[:, 1]) * smoothstep(1.1, 0.8, self.p[:, 2])

    def _dapples(self):
        """1 in the middle of each dapple, 0 in the net between them."""
        candidates = self.p[np.random.default_rng(4).permutation(len(self.p))[:30000]]
        tree, free = cKDTree(candidates), np.ones(len(candidates), bool)
        for i in range(len(candidates)):
            if free[i]:
                free[tree.query_ball_point(candidates[i], 0.056)] = False
                free[i] = True
        wobble = np.stack([noise(self.p, 0.014, seed) for seed in (9, 10, 11)], axis=1)
        distances, _ = cKDTree(candidates[free]).query(self.p + 0.005 * wobble, 2)
        return smoothstep(0.046, 0.012, distances[:, 0] + 0.006 * noise(self.p, 0.05, 18))

    def _dapple_grey(self, colour):
        y, z = self.p[:, 1], self.p[:, 2]
        smoky = (0.38 + 0.42 * smoothstep(-0.1, -0.55, z) + 0.3 * np.exp(-((z - 0.6) / 0.25) ** 2)
                 + 0.22 * noise(self.p, 0.2, 12)) * smoothstep(1.25, 0.85, z) * smoothstep(-0.9, -0.2, self.n[:, 1])
        return paint(colour, rgb("74767f"), smoky * (1 - 0.88 * self.dapples * smoothstep(0.7, 1.0, y)))

    def _patches(self):
        y, z = self.p[:, 1], self.p[:, 2]
        side = self.p[:, [2, 1]]
        edge = 0.045 * noise(self.p, 0.11, 13) + 0.012 * noise(self.p, 0.025, 14)
        white = np.minimum.reduce([along_line(side, [(0.52, 1.85), (0.36, 1.4), (0.22, 0.9)])[0] - 0.17,
                                   along_line(side, [(-0.52, 1.7), (-0.36, 1.42)])[0] - 0.15,
                                   along_line(side, [(0.2, 0.9), (-0.1, 0.95)])[0] - 0.12,
                                   y - np.where(z > 0, 0.72, 0.86)])
        return smoothstep(0.004, -0.004, white + edge)

    def _face(self, colour, coat):
        h, dark = self.head, rgb(coat.muzzle)
        colour = paint(colour, dark, 0.92 * smoothstep(0.44, 0.57, h[:, 2] - 0.15 * h[:, 1] - 0.01) * self.on_head)
        eye = (self.p - EYE) @ EYE_TURN
        colour = paint(colour, dark * 0.8,
                       0.85 * smoothstep(0.056, 0.030, np.linalg.norm(eye * (0.6, 1.4, 0.8), axis=1)))
        nostril = ball(h, anatomy.NOSTRIL, (0.0135, 0.028, 0.027), anatomy.NOSTRIL_TURN)
        colour = paint(colour, dark * 1.3, 0.6 * smoothstep(0.012, 0.005, nostril))
        colour = paint(colour, rgb("140d0d"), smoothstep(0.003, -0.002, nostril))
        colour = paint(colour, rgb("140d0d"), 1.3 * stroke(h[:, [2, 1]], anatomy.MOUTH, 0.003))

        for name in ("ear", "inner ear"):
            u, v = self._patch_uv(name)
            rim = np.maximum(smoothstep(0.36, 0.5, np.abs(u - 0.5)) * smoothstep(0.1, 0.3, v), smoothstep(0.75, 1, v))
            if name == "inner ear":
                lining = paint(np.tile(dark * 0.55, (len(u), 1)), rgb(coat.soft) * 0.8,
                               smoothstep(0.08, 0.42, np.abs(u - 0.5)))
                colour = paint(colour, lining, self.on[name] * 1.0)
            colour = paint(colour, rgb(coat.points), 0.85 * rim * self.on[name])
        colour = paint(colour, rgb("120e0e"),
                       self.on["upper lid"] * smoothstep(0.74, 0.88, self._patch_uv("upper lid")[1]))
        return paint(colour, rgb("1c1616"),
                     self.on["lower lid"] * smoothstep(0.25, 0.1, self._patch_uv("lower lid")[1]))

    def _eye(self, colour):
        look = (self.p - EYE) @ EYE_TURN / body.EYE_RADIUS
        up, ahead = look[:, 1], look[:, 2] - 0.1
        eye = paint(np.tile(rgb("150e0b"), (len(up), 1)), rgb("5e351c"),
                    smoothstep(0.80, 0.60, np.hypot(up, 0.8 * ahead)) * smoothstep(0.25, -0.4, up))
        eye = paint(eye, rgb("070608"), smoothstep(0.58, 0.44, np.hypot(1.55 * up, ahead)))
        eye = paint(eye, rgb("ffffff"), 0.95 * smoothstep(0.17, 0.11, np.hypot(1.3 * (up - 0.13), ahead - 0.24)))
        eye = paint(eye, rgb("9db4cf"), 0.4 * smoothstep(0.34, 0.1, np.hypot(2.4 * (up - 0.16), ahead + 0.25)))
        return paint(colour, eye, self.on["eye"] * 1.0)

    def _hooves(self, colour, horn):
        y, z = self.p[:, 1], self.p[:, 2]
        below = np.where(z > 0, *(anatomy.coronet_height(self.p, hoof)
                                  for hoof in (anatomy.FORE_HOOF, anatomy.HIND_HOOF))) - y
        wall = horn * (1 + 0.10 * noise(self.p * (1, 0.08, 1), 0.006, 15)
                       + 0.22 * smoothstep(0.018, 0.004, below))[:, None]
        wall = paint(wall, rgb("8f9296"), smoothstep(0.010, 0.007, y))  # the shoe
        from_middle = np.minimum(*(np.linalg.norm((self.p - hoof - vec(0, 0, 0.006)) * (1, 0, 0.8), axis=1)
                                   for hoof in (anatomy.FORE_HOOF, anatomy.HIND_HOOF)))
        wall = paint(wall, rgb("3a322c"), smoothstep(0.046, 0.042, from_middle) * (y < 0.01))
        return paint(colour, wall, smoothstep(-0.002, 0.002, below + 0.002 * self.grain))

    def _patch_uv(self, name):
        left, top, width, height = body.PATCHES[name]
        return ((self.uv - (left, top)) / (width, height)).T
