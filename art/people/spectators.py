"""Cheap, unskinned onlookers for the stands: one mesh and no texture each."""

import numpy as np

from common.gltf import Model
from common.mesh import Mesh, ellipsoid, join, tube
from common.space import MIRROR, linear, vec

from .atlas import rgb
from .hair import HAIR_COLOURS
from .head import SKIN_TONES

TOPS = (0xD2483C, 0x3E7FC1, 0xF2C14A, 0x4C9A62, 0xF4EEE0, 0xD9749A, 0x7B5EA7, 0xE58A3A)
TROUSERS = (0x3E5580, 0xC9B48A, 0x4A4D55)
SEATED_HIP, STANDING_HIP = 0.53, 0.9  # a seated one fits a bench 0.45 m high


def _coloured(mesh, colour):
    return mesh.having(uvs=(0, 0), colours=linear(rgb(colour)))


def _head(variant, centre):
    skin, hair = SKIN_TONES[variant * 5 % 7 % 3], HAIR_COLOURS[variant % 4][0]
    parts = [_coloured(ellipsoid(centre, (0.11, 0.135, 0.115), 6, 4), skin)]
    for side in (1, -1):
        eye = centre + np.array([(0.028, -0.018, 0.105), (0.056, -0.018, 0.09), (0.042, 0.014, 0.098)]) * (side, 1, 1)
        parts.append(_coloured(Mesh(eye, [(0, 1, 2)[::side]]), 0x2A1812))
    if variant % 4 == 2:
        brimmed = tube(centre + np.outer((0.05, 0.065, 0.15, 0.165), (0, 1, 0)), (0.21, 0.115, 0.09, 0), 6)
        parts.append(_coloured(brimmed, 0xE8CB8B))
    else:
        long = 0.04 * (variant % 2)
        parts.append(_coloured(ellipsoid(centre + (0, 0.04 - long / 2, -0.032), (0.125, 0.125 + long, 0.125), 6, 4),
                               hair))
    return parts


def spectator(variant, seated):
    hip = vec(0, SEATED_HIP if seated else STANDING_HIP, 0)
    top, trousers, skin = TOPS[variant], TROUSERS[variant % 3], SKIN_TONES[variant * 5 % 7 % 3]
    trunk = tube(hip + np.outer((-0.06, 0.2, 0.47, 0.58), (0, 1, 0)),
                 ((0.225, 0.14), (0.17, 0.11), (0.21, 0.12), (0.04, 0.04)), 6)
    parts = [_coloured(trunk, top), *_head(variant, hip + (0, 0.68, 0.015))]
    knee, ankle = (vec(0.11, 0.52, 0.38), vec(0.1, 0, 0.42)) if seated else (vec(0.1, 0.48, 0.02), vec(0.11, 0, 0))
    for side in (np.ones(3), MIRROR):
        waving = variant % 4 == 1 and side[0] < 0
        if waving:
            elbow, hand = vec(0.33, 0.62, 0.08), vec(0.33, 0.94, 0.1)
        elif seated or variant % 2:
            elbow, hand = vec(0.24, 0.2, 0.05), vec(0.04, 0.13 if variant % 2 == 0 else 0.3, 0.29)
        else:
            elbow, hand = vec(0.25, 0.2, -0.02), vec(0.25, -0.1, 0.05)
        parts += [_coloured(tube(np.array([hip + (0.085, 0, 0), knee, ankle]) * side, (0.098, 0.085, 0.065), 4),
                            trousers),
                  _coloured(tube((hip + [(0.12, 0.5, 0), (0.2, 0.45, 0), elbow, hand]) * side,
                                 (0.02, 0.068, 0.058, 0.038), 4, (0.5, 0, 1)), top),
                  _coloured(ellipsoid((hip + hand) * side, (0.055, 0.06, 0.055), 4, 2), skin)]
    return join(parts)


def model():
    crowd = Model()
    material = crowd.material("spectator")
    for variant in range(len(TOPS)):
        for seated, name in ((True, "seated"), (False, "standing")):
            crowd.node(f"{name}{variant}", mesh=crowd.mesh(f"{name}{variant}", (spectator(variant, seated), material)))
    return crowd
