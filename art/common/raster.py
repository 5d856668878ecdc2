"""A small rasteriser, for baking textures and taking pictures."""

import numpy as np
from PIL import Image
from scipy import ndimage


def covered_pixels(corners, width, height):
    """For (m, 3, 2) triangles in pixels, yields each one's index, rows, columns and barycentric weights."""
    for index, (a, b, c) in enumerate(corners):
        area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        left, top = np.maximum(np.floor(corners[index].min(axis=0)), 0).astype(int)
        right, bottom = np.minimum(np.ceil(corners[index].max(axis=0)), (width, height)).astype(int)
        if abs(area) < 1e-9 or left >= right or top >= bottom:
            continue
        x, y = np.arange(left, right)[None] + 0.5 - a[0], np.arange(top, bottom)[:, None] + 0.5 - a[1]
        second = (x * (c[1] - a[1]) - y * (c[0] - a[0])) / area
        third = (y * (b[0] - a[0]) - x * (b[1] - a[1])) / area
        inside = (second >= -1e-6) & (third >= -1e-6) & (second + third <= 1 + 1e-6)
        rows, columns = np.nonzero(inside)
        second, third = second[inside], third[inside]
        yield index, rows + top, columns + left, np.stack([1 - second - third, second, third], axis=1)


class Texels:
    """The texels that a mesh's UVs cover, and the point of the mesh that each one shows."""

    def __init__(self, mesh, size):
        self.mesh = mesh
        face, shares = np.full((size, size), -1), np.zeros((size, size, 3))
        for index, rows, columns, weights in covered_pixels(mesh.uvs[mesh.faces] * size, size, size):
            face[rows, columns], shares[rows, columns] = index, weights
        self._used = face >= 0
        self.faces, self._shares = face[self._used], shares[self._used]
        self._nearest = tuple(ndimage.distance_transform_edt(~self._used, return_distances=False, return_indices=True))

    def spread(self, per_point):
        return np.einsum("nk,nkd->nd", self._shares, per_point[self.mesh.faces[self.faces]])

    def image(self, colours):
        """A picture of one colour for each texel, bled outwards so that no seam shows."""
        pixels = np.zeros((*self._used.shape, colours.shape[1]))
        pixels[self._used] = colours
        return to_image(pixels[self._nearest])


def to_image(pixels):
    return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))
