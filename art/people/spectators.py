"""Onlookers for the stands: unskinned, a couple of hundred triangles each, and all painted on one sheet."""

from dataclasses import dataclass

import numpy as np

from common.atlas import Atlas, band, oval, repeat, within
from common.colour import mix
from common.gltf import Model
from common.mesh import join, sheet
from common.patch import stack, tube
from common.raster import to_image
from common.space import rotation, smoothstep, vec

from .hair import HAIR_COLOURS
from .head import SKIN_TONES

SEATED_HIP, STANDING_HIP = 0.53, 0.9  # a seated one fits a bench 0.45 m high
HEAD = vec(0, 0.69, 0.015)  # from the hip
TEXTURE = "people/spectators"
TILE, TILES_ACROSS = 192, 4
CREAM, STRAW, LEATHER = 0xF6EEDF, 0xE8CB8B, 0x553522

# Elbow, wrist and fingertips of the left arm, from the hip.
ARMS = {
    "hanging": ((0.245, 0.22, -0.02), (0.245, 0.0, 0.04), (0.23, -0.15, 0.07)),
    "in lap": ((0.235, 0.22, 0.04), (0.15, 0.115, 0.22), (0.07, 0.085, 0.35)),
    "on hip": ((0.34, 0.27, -0.06), (0.22, 0.09, 0.03), (0.12, 0.02, 0.1)),
    "clapping": ((0.235, 0.23, 0.08), (0.09, 0.32, 0.25), (0.0, 0.42, 0.35)),
    "waving": ((0.38, 0.58, 0.08), (0.39, 0.8, 0.11), (0.43, 0.96, 0.11)),
}


@dataclass(frozen=True)
class Spectator:
    """How one looks, and the painter of their patches."""

    woman: bool
    skin: int
    hair: int
    top: int
    trousers: int
    style: str  # "plain", "stripes", "checks", "jacket" or "waistcoat"
    arms: tuple  # left and right
    hatted: bool = False

    def colours(self):
        """Of skin, hair, top and trousers."""
        return SKIN_TONES[self.skin], HAIR_COLOURS[self.hair][0], self.top, self.trousers

    def head(self, c):
        x, y, z = c.side, c.y - HEAD[1], c.z - HEAD[2]
        skin, (hair, sheen) = SKIN_TONES[self.skin], HAIR_COLOURS[self.hair]
        face = z > 0.03
        c.fill(skin)
        c.put(0xE0705F, oval(x - 0.06, y + 0.04, 0.016, 0.012), 0.016, 0.3 * face)
        c.put(mix(skin, 0x7A3020, 0.3), oval(x, y + 0.036, 0.012, 0.005), 0.004, face)
        c.put(0x93372F, within(oval(x, y + 0.058, 0.031, 0.025), y + 0.064), 0.002, face)
        c.put(CREAM, within(oval(x, y + 0.06, 0.025, 0.014), y + 0.065), 0.002, face)
        c.put(0x2A1812, oval(x - 0.043, y - 0.002, 0.014, 0.018), 0.002, face)
        c.put(hair, within(np.abs(y - 0.038 + 14 * (x - 0.044) ** 2) - 0.003, band(x, 0.024, 0.064)), 0.002, face)

        round_head = np.abs(c.u - 0.5) * 360
        edge = np.interp(round_head, *(((0, 38, 52, 54), (0.075, 0.05, -0.01, -0.2)) if self.woman else
                                       ((0, 50, 72, 105, 135), (0.066, 0.058, 0, -0.005, -0.085))))
        strands = 0.25 + 0.15 * np.sin(c.u * 150) + 0.4 * np.exp(-((y - 0.095) / 0.02) ** 2)
        hairline = edge + 0.16 * c.x * face - y
        if self.woman:
            hairline = np.minimum(hairline, within(-oval(x, y, 0.098, 0.135), y))
        c.put(mix(hair, sheen, strands[..., None]), hairline, 0.003)

    def hat(self, c):
        c.fill(STRAW)
        c.put(self.top, band(c.y - HEAD[1], 0.078, 0.105), 0.003)

    def _cloth(self, c):
        c.fill(self.top)
        if self.style == "stripes":
            c.put(CREAM, repeat(c.y, 0.085) - 0.018, 0.005)
        if self.style == "checks":
            for across in (c.x, c.y):
                c.put(0x2A2230, repeat(across, 0.09) - 0.018, 0.005, 0.26)

    def trunk(self, c):
        front = c.z > 0
        self._cloth(c)
        if self.style in ("jacket", "waistcoat"):
            c.put(CREAM, c.side - 0.3 * (c.y - 0.25), 0.004, front)
            c.put(0xE9C55C, within(np.hypot(c.x, repeat(c.y, 0.07)) - 0.009, c.y - 0.24), 0.003, front)
        if self.style == "waistcoat":
            c.put(CREAM, 0.15 - c.side + np.maximum(0.34 - c.y, 0), 0.004)
        c.put(self.trousers, c.y - (0.03 if self.style == "jacket" else 0.1), 0.004)
        if self.style != "jacket":
            c.put(LEATHER, band(c.y, 0.075, 0.105), 0.004)
        neckline = 0.555 - np.maximum(0.06 - c.side, 0) * front - c.y
        c.put(CREAM, neckline - 0.016, 0.003)
        c.put(mix(SKIN_TONES[self.skin], 0x7A3020, 0.15), neckline, 0.003)
        if self.woman:
            c.put(HAIR_COLOURS[self.hair][0], within(oval(c.x, c.y - 0.6, 0.1, 0.19), c.z), 0.004)

    def arm(self, c):
        self._cloth(c)
        if self.style == "waistcoat":
            c.fill(CREAM)
        cuff = 0.3 if self.style in ("plain", "stripes") else 0.76
        c.seam(c.v - cuff, 0.03, 0.2)
        c.put(SKIN_TONES[self.skin], cuff - c.v, 0.008)

    def leg(self, c):
        c.fill(self.trousers)
        c.put(LEATHER, c.y + STANDING_HIP - (0.38 if self.style in ("jacket", "waistcoat") else 0.1), 0.006)
        c.darken(0.2 * smoothstep(0.09, 0.03, c.side))


CROWD = (
    Spectator(False, 0, 0, 0xD2483C, 0x3E5580, "checks", ("hanging", "hanging")),
    Spectator(True, 2, 1, 0x3E7FC1, 0xD5B98C, "stripes", ("on hip", "waving")),
    Spectator(True, 0, 2, 0xF2C14A, 0x3E5580, "plain", ("hanging", "on hip"), hatted=True),
    Spectator(False, 0, 3, 0x3C7B58, 0xD5B98C, "waistcoat", ("clapping", "clapping")),
    Spectator(False, 1, 1, 0x3A5CA0, 0xE9E2D2, "jacket", ("on hip", "hanging")),
    Spectator(True, 1, 0, 0xD9749A, 0x4A4D55, "plain", ("waving", "hanging")),
    Spectator(False, 2, 1, 0x7B5EA7, 0x4A4D55, "stripes", ("hanging", "hanging"), hatted=True),
    Spectator(True, 0, 3, 0xE58A3A, 0x3E5580, "jacket", ("clapping", "clapping")),
)


def _head(woman):
    low, wide = (-0.115, 0.118) if woman else (-0.085, 0.092)  # long hair falls wider than a jaw
    rows = [(-0.135, 0, 0, 0.05, 0.05), (low, 0, wide, 0.098, -wide), (0.02, 0, 0.122, 0.118, -0.13),
            (0.112, 0, 0.092, 0.096, -0.104), (0.146, 0, 0, 0, 0)]
    return stack("head", rows, 8, None, texels=(192, 80)).warped(lambda p: p + HEAD)


def _hat():
    rows = [(y, 0, radius, radius, -radius) for y, radius in ((0.045, 0.23), (0.078, 0.128), (0.165, 0.1), (0.18, 0))]
    return stack("hat", rows, 6, None, texels=(24, 48)).warped(lambda p: p + HEAD)


def _trunk(woman):
    waist, shoulders = (0.15, 0.185) if woman else (0.18, 0.215)
    rows = [(-0.09, 0, 0.15, 0.0, -0.11), (0.06, 0, 0.2, 0.12, -0.125), (0.2, 0, waist, 0.11, -0.1),
            (0.46, 0, shoulders, 0.125, -0.115), (0.56, 0, 0.06, 0.05, -0.06), (0.62, 0, 0.05, 0.05, -0.05)]
    return stack("trunk", rows, 6, None, texels=(112, 112))


def _arm(pose):
    elbow, wrist, tips = np.array(ARMS[pose])
    rows = [(0.11, 0.52, 0, 0, 0), (0.185, 0.47, 0, 0.068, 0.074), (*elbow, 0.06, 0.06), (*wrist, 0.036, 0.036),
            (*(wrist + tips) / 2, 0.052, 0.052), (*tips, 0, 0)]
    return tube("arm", rows, 4, None, np.cross(elbow - (0.185, 0.47, 0), wrist - elbow), texels=(48, 64))


def _leg(seated):
    ground = -SEATED_HIP if seated else -STANDING_HIP
    knee, ahead = ((0.115, -0.01, 0.39), 0.4) if seated else ((0.1, -0.42, 0.025), -0.01)
    rows = [(0.062, 0.06, 0, 0.1, 0.118), (*knee, 0.086, 0.082), (0.105, ground + 0.11, ahead, 0.055, 0.05),
            (0.11, ground + 0.04, ahead + 0.03, 0.07, 0.06), (0.135, ground + 0.015, ahead + 0.2, 0, 0)]
    return tube("leg", rows, 4, None, (1, 0, 0), texels=(48, 48))


def _atlas(person):
    return Atlas([_head(person.woman), _trunk(person.woman), _arm("hanging"), _leg(seated=False), _hat()], TILE)


def _mesh(patch, atlas):
    """One ring for each of the patch's rows, painted as that row is in the atlas whatever its pose."""
    u = np.linspace(0, 1, patch.columns + 1)
    left, top, width, height = atlas.rect(patch.name)
    uvs = np.stack(np.meshgrid(left + u * width, top + atlas.patches[patch.name].creases * height), -1)
    return sheet(patch.grid(u, patch.creases)).having(uvs=uvs.reshape(-1, 2))


def figure(number, seated):
    person = CROWD[number]
    atlas = _atlas(person)
    glance = rotation(0, 14 * np.sin(2.4 * number + seated), 4 * np.cos(1.7 * number))
    head = join(_mesh(patch, atlas) for patch in (_head(person.woman), _hat())[:1 + person.hatted])
    leg = _mesh(_leg(seated), atlas)
    left, right = (_mesh(_arm("in lap" if seated and pose == "hanging" else pose), atlas) for pose in person.arms)
    whole = join([head.moved(HEAD - glance @ HEAD, glance), _mesh(_trunk(person.woman), atlas), left, right.mirrored(),
                  leg, leg.mirrored()])
    tile = divmod(number, TILES_ACROSS)[::-1]
    whole = whole.having(uvs=(whole.uvs + tile) / (TILES_ACROSS, len(CROWD) // TILES_ACROSS))
    return whole.moved((0, SEATED_HIP if seated else STANDING_HIP, 0))


def texture():
    tiles = np.array([_atlas(person).paint(person) for person in CROWD]).reshape(-1, TILES_ACROSS, TILE, TILE, 3)
    return to_image(np.vstack([np.hstack(row) for row in tiles]))


def add_material(model):
    return model.material("spectator", texture=f"../../textures/{TEXTURE}.png", double_sided=True)


def model():
    crowd = Model()
    material = add_material(crowd)
    for number in range(len(CROWD)):
        for seated, name in ((True, f"seated{number}"), (False, f"standing{number}")):
            crowd.node(name, mesh=crowd.mesh(name, (figure(number, seated), material)))
    return crowd
