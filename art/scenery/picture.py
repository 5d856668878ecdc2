"""Draws a prop without perspective: the pictures of far trees, and contact sheets."""
import numpy as np
from PIL import Image
from scipy.spatial.transform import Rotation

from common.colour import linear, painted

from . import trim


def draw(triangles, cutout_sheet, size, centre, span, light, yaw=0., pitch=0.):
    """`span` metres round `centre` as an RGBA image; `light` maps normals to a factor on the colour."""
    view = Rotation.from_euler("yx", [yaw, pitch], degrees=True).as_matrix()
    screen = (triangles.position - centre) @ view.T / span * size * (1, -1, 1) + (size / 2, size / 2, 0)
    sheets = [np.asarray(sheet.convert("RGBA")) for sheet in (trim.image(), cutout_sheet)]
    lit = triangles.colour * light(triangles.normal)
    depth, pixels = np.full((size, size), -np.inf), np.zeros((size, size, 3))
    for corners, uvs, colours, cutout in zip(screen, triangles.uv, lit, triangles.cutout):
        frame = np.c_[corners[:, :2], np.ones(3)]
        area = np.linalg.det(frame)
        if abs(area) < 1e-6 or (area > 0 and not cutout):
            continue
        low, high = (np.clip(v, 0, size).astype(int) for v in (corners.min(0), corners.max(0) + 1))
        y, x = (axis.ravel() for axis in np.mgrid[low[1]:high[1], low[0]:high[0]])
        weights = np.c_[x + .5, y + .5, np.ones(len(x))] @ np.linalg.inv(frame)
        seen = (weights >= -1e-6).all(1) & (weights @ corners[:, 2] > depth[y, x])
        x, y, weights, sheet = x[seen], y[seen], weights[seen], sheets[int(cutout)]
        column, row = (weights @ uvs % 1 * sheet.shape[1::-1]).astype(int).T
        texel = sheet[row % sheet.shape[0], column % sheet.shape[1]] / 255
        kept = texel[:, 3] > .5
        depth[y[kept], x[kept]] = weights[kept] @ corners[:, 2]
        pixels[y[kept], x[kept]] = linear(texel[kept, :3]) * (weights[kept] @ colours)
    return Image.fromarray((np.dstack([painted(pixels), np.isfinite(depth)]) * 255).astype(np.uint8))
