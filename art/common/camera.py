"""Photographs models in soft studio light, for portraits and the pictures of items."""

import numpy as np
from PIL import Image
from scipy.ndimage import map_coordinates

from .colour import linear, painted
from .raster import covered_pixels, to_image
from .space import Z, lerp, rotation, unit, vec

SUPERSAMPLING = 3
DISTANCE = 4  # in heights of the picture
KEY_LIGHT = unit([0.45, 0.6, 0.75])  # from the camera's right, above and behind it
KEY, SKY, BOUNCE = vec(0.66, 0.6, 0.52), vec(0.5, 0.53, 0.6), vec(0.4, 0.34, 0.28)


def photograph(subjects, yaw, pitch, target=None, height=None, size=256):
    """A square picture on a clear ground, from `yaw` degrees to the left of the subjects' front.

    A subject is a pair (mesh, texture). The picture is `height` metres tall around `target`, or else fits them all.
    """
    view, side = rotation(-pitch, yaw), size * SUPERSAMPLING
    if target is None:
        seen = np.vstack([mesh.points for mesh, _ in subjects]) @ view
        target, height = view @ (seen.min(axis=0) + seen.max(axis=0)) / 2, 1.14 * np.ptp(seen, axis=0)[:2].max()
    pixels, depth = np.zeros((side, side, 4)), np.full((side, side), -np.inf)
    for mesh, texture in subjects:
        texels = np.asarray(texture.convert("RGBA")) / 255
        points = (mesh.points - target) @ view
        screen = side / 2 + points[:, :2] * (1, -1) * side / (height - points[:, 2:] / DISTANCE)
        tint = np.ones_like(points) if mesh.colours is None else mesh.colours
        carried = np.c_[points[:, 2], mesh.uvs, mesh.normals @ view, tint]
        for index, rows, columns, weights in covered_pixels(screen[mesh.faces], side, side):
            near, uv, normal, tint = np.split(weights @ carried[mesh.faces[index]], (1, 3, 6), axis=1)
            texel = _sample(texels, uv)
            shown = (near[:, 0] > depth[rows, columns]) & (texel[:, 3] > 0.5)
            at = rows[shown], columns[shown]
            depth[at] = near[shown, 0]
            pixels[at] = np.c_[_lit(linear(texel[:, :3]) * tint, unit(normal)), np.ones(len(rows))][shown]
    return to_image(pixels).resize((size, size), Image.LANCZOS)


def _sample(texels, uv):
    at = (uv[:, ::-1] % 1 * texels.shape[:2] - 0.5).T
    return np.stack([map_coordinates(texels[..., k], at, order=1, mode="nearest") for k in range(4)], axis=1)


def _lit(colour, normal):
    key = np.clip((normal @ KEY_LIGHT + 0.2) / 1.2, 0, 1)[:, None]
    gleam = np.maximum(normal @ unit(KEY_LIGHT + Z), 0)[:, None] ** 16
    return painted(colour * (KEY * key + lerp(BOUNCE, SKY, (normal[:, 1:2] + 1) / 2)) + 0.015 * gleam)
