"""Markings lie just above the coat, on copies of its own triangles, so that the game can switch them."""

import numpy as np

from common.colour import rgb
from common.raster import to_image
from common.space import lerp, smoothstep

from . import anatomy
from .coats import STOCKING_TOP, WHITE_HAIR, noise

LIFTS = (0.0015, 0.004, 0.010)  # by level of detail: the farther, the coarser the depth buffer
BLAZE_AREA = (0.07, 0.64)  # half width, and length from the poll


def blaze():
    """The head marking, seen square to the forehead."""
    side, along = np.meshgrid(np.linspace(-1, 1, 128) * BLAZE_AREA[0], np.linspace(0, 1, 256) * BLAZE_AREA[1])
    places = np.c_[side.ravel(), along.ravel(), np.zeros(side.size)]
    width = np.interp(along, (0.09, 0.135, 0.18, 0.25, 0.36, 0.48, 0.56, 0.60, 0.62),
                      (-0.006, 0.024, 0.043, 0.031, 0.023, 0.026, 0.023, 0.013, -0.008))
    ragged = (0.0028 * noise(places, 0.022, 16) + 0.0012 * noise(places * (1, 0.4, 1), 0.003, 17)).reshape(side.shape)
    cover = smoothstep(0.0015, -0.0015, np.abs(side - 0.003 * np.sin(along * 14)) + ragged - width)
    colour = lerp(WHITE_HAIR, rgb("dfb5a8"), smoothstep(0.53, 0.61, along)[..., None])
    return to_image(np.dstack([colour, cover]))


def _lifted(mesh, level):
    return mesh.having(points=mesh.points + mesh.normals * LIFTS[level])


def head_overlay(skin, level):
    side, out, along = anatomy.in_head(skin.points).T
    corners = (side < 0.044) & (out > -0.065) & (along > 0.08) & (skin.points[:, 2] > 1.2)
    uvs = np.c_[0.5 + skin.points[:, 0] / (2 * BLAZE_AREA[0]), along / BLAZE_AREA[1]]
    face = skin.having(uvs=np.clip(uvs, 0.01, 0.99))
    return _lifted(face.subset(corners[skin.faces].any(axis=1) & (out[skin.faces].min(axis=1) > -0.1)), level)


def leg_overlay(skin, level):
    """From the stockings' top down, but for the soles, which are alike on every horse."""
    heights = skin.points[skin.faces, 1]
    return _lifted(skin.subset((heights.min(axis=1) < STOCKING_TOP) & (heights.max(axis=1) > 0.012)), level)
