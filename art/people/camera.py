"""A small rasteriser that photographs posed models in soft studio light."""

import numpy as np
from PIL import Image
from scipy.ndimage import map_coordinates

from common.space import unit

SUPERSAMPLING = 3
KEY_LIGHT = unit([0.45, 0.6, 0.75])  # from the camera's right, above and behind it
KEY, SKY, BOUNCE = np.array([0.66, 0.6, 0.52]), np.array([0.5, 0.53, 0.6]), np.array([0.4, 0.34, 0.28])


def photograph(subjects, target, yaw, pitch, height, size=(256, 256)):
    """An RGBA picture `height` metres tall around `target`, from `yaw` degrees to the model's left of its front.

    A subject is a pair (mesh, texture or None).
    """
    width_px, height_px = (n * SUPERSAMPLING for n in size)
    yaw, pitch = np.radians([yaw, pitch])
    back = np.array([np.sin(yaw) * np.cos(pitch), np.sin(pitch), np.cos(yaw) * np.cos(pitch)])
    right = unit(np.cross([0, 1, 0], back))
    view = np.stack([right, np.cross(back, right), back], 1)
    depth = np.full((height_px, width_px), -np.inf)
    picture = np.zeros((height_px, width_px, 4))
    for mesh, texture in subjects:
        p = (mesh.points - target) @ view
        scale = height_px / height / (1 - p[:, 2] / (4 * height))
        screen = np.stack([width_px / 2 + p[:, 0] * scale, height_px / 2 - p[:, 1] * scale, p[:, 2]], 1)
        face, blend = _rasterise(screen, mesh.faces, depth)
        seen = face >= 0
        sample = lambda values: np.einsum("pk,pkc->pc", blend[seen], values[mesh.faces[face[seen]]])
        colour = sample(mesh.colours)
        if texture:
            texels = (np.asarray(texture.convert("RGB")) / 255) ** 2.2
            at = (sample(mesh.uvs) % 1 * texture.size - 0.5).T[::-1]
            colour = colour * np.stack([map_coordinates(texels[..., k], at, order=1, mode="nearest") for k in range(3)],
                                       1)
        normal = unit(sample(mesh.normals @ view))
        light = KEY * np.clip((normal @ KEY_LIGHT + 0.2) / 1.2, 0,
                              1)[:, None] + BOUNCE + (SKY - BOUNCE) * (normal[:, 1:2] + 1) / 2
        picture[seen] = np.column_stack([np.clip(colour * light, 0, 1) ** (1 / 2.2), np.ones(len(colour))])
    return Image.fromarray(np.round(picture * 255).astype(np.uint8)).resize(size, Image.LANCZOS)


def _rasterise(screen, triangles, depth):
    """The nearest front-facing triangle at each pixel (-1 for none) and its barycentric weights."""
    face = np.full(depth.shape, -1)
    blend = np.zeros(depth.shape + (3,))
    corners = screen[triangles]
    lows = np.maximum(np.floor(corners.min(axis=1)[:, :2]), 0).astype(int)
    highs = np.minimum(np.ceil(corners.max(axis=1)[:, :2]), depth.shape[::-1]).astype(int)
    areas = np.cross(corners[:, 1, :2] - corners[:, 0, :2], corners[:, 2, :2] - corners[:, 0, :2])
    for index in np.flatnonzero((areas < -1e-9) & (highs > lows).all(axis=1)):
        (a, b, c), (left, top), (right, bottom) = corners[index], lows[index], highs[index]
        x, y = np.arange(left, right)[None] + 0.5, np.arange(top, bottom)[:, None] + 0.5
        edge = lambda p, q: ((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) / areas[index]
        weights = np.stack([edge(b, c), edge(c, a), edge(a, b)], -1)
        z = weights @ corners[index, :, 2]
        window = np.s_[top:bottom, left:right]
        nearer = (weights >= -1e-9).all(axis=-1) & (z > depth[window])
        depth[window][nearer], face[window][nearer], blend[window][nearer] = z[nearer], index, weights[nearer]
    return face, blend
