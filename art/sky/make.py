"""Paints the band of summer clouds that the renderer wraps twice around the sky.

The picture spans 180 degrees of bearing and 45 degrees of elevation, with the horizon at its bottom edge.
"""

import numpy as np
from scipy import ndimage

from common import save_texture
from common.raster import to_image
from common.space import smoothstep

from . import night

WIDTH, HEIGHT = 2048, 512

SUNLIT = np.array([1.0, 0.985, 0.94])
SHADED = np.array([0.71, 0.78, 0.90])
TO_SUN = np.array([-0.52, -0.68, 0.52])  # x right, y down, z toward the viewer

# Rows of cumulus, farthest first: (count, pixels above the horizon, width in pixels, opacity).
ROWS = [
    (11, (22, 46), (110, 230), 0.60),
    (6, (56, 96), (150, 300), 0.85),
    (4, (112, 170), (240, 420), 0.97),
    (3, (235, 330), (280, 430), 0.97),
]


def noise(rng, scales):
    """Fractal noise of unit deviation that repeats across the picture; each scale is (rows, columns)."""
    total = np.zeros((HEIGHT, WIDTH))
    for scale in scales:
        layer = ndimage.gaussian_filter(rng.standard_normal((HEIGHT, WIDTH)), scale, mode="wrap")
        total += layer / layer.std() * scale[0] ** 0.7
    return total / total.std()


def puffs(rng, width):
    """Balls (x, y, z, radius) of one cloud about the middle of its base: big ones that bud smaller ones."""
    peaks = [(rng.uniform(-0.25, 0.25), rng.uniform(0.05, 0.13)) for _ in range(3)]
    balls = []
    for along in np.linspace(-0.45, 0.45, 19):
        swell = max(height * np.exp(-(((along - at) / 0.17) ** 2)) for at, height in peaks)
        radius = width * (0.075 - 0.1 * abs(along) + swell * rng.uniform(0.5, 1.0))
        lift = radius * rng.uniform(0.1, 0.3) + swell * width * rng.uniform(0, 0.8)
        balls.append((along * width, -lift, rng.uniform(-0.05, 0.05) * width, radius))
    generation = balls
    for buds in (5, 3):
        children = []
        for x, y, z, radius in generation:
            for _ in range(buds):
                way = np.array([rng.normal() * 1.2, rng.normal() - 0.5, abs(rng.normal()) * 0.8])
                way *= radius * 0.8 / np.linalg.norm(way)
                children.append((x + way[0], y + way[1], z + way[2], radius * rng.uniform(0.3, 0.5)))
        balls = balls + children
        generation = children
    return balls


def cumulus(rng, width, base, warp):
    """Light (0..1) and coverage of one cloud in the middle of the picture, its flat base on row `base`."""
    columns = slice(WIDTH // 2 - int(width * 0.7), WIDTH // 2 + int(width * 0.7))
    y, x = np.mgrid[0:HEIGHT, columns].astype(float)
    x += warp[0][:, columns] * width * 0.007 - WIDTH // 2
    y += warp[1][:, columns] * width * 0.005 - base

    front = np.full(x.shape, -0.1 * width)
    inside = np.zeros(x.shape, bool)
    for bx, by, bz, radius in puffs(rng, width):
        depth = radius**2 - (x - bx) ** 2 - ((y - by) * 1.15) ** 2
        inside |= depth > 0
        front = np.where(depth > 0, np.maximum(front, bz + np.sqrt(np.abs(depth))), front)

    light = np.zeros(x.shape)
    for blur, share in ((0.007, 0.4), (0.035, 0.6)):
        dy, dx = np.gradient(ndimage.gaussian_filter(front, max(width * blur, 1.0)))
        light += share * (TO_SUN[2] - dx * TO_SUN[0] - dy * TO_SUN[1]) / np.sqrt(dx**2 + dy**2 + 1)
    light = smoothstep(-0.35, 0.8, light) * (0.2 + 0.8 * smoothstep(0.01 * width, -0.11 * width, y))

    cover = smoothstep(0.15, 0.95, ndimage.gaussian_filter(inside.astype(float), 0.8 + width * 0.005))
    cover *= smoothstep(0.022 * width, -0.012 * width, y)

    whole = np.zeros((2, HEIGHT, WIDTH))
    whole[:, :, columns] = light, cover
    return whole


def paint():
    rng = np.random.default_rng(11)
    elevation = np.linspace(1, 0, HEIGHT)[:, None]
    warp = [noise(rng, [(1.5, 2), (4, 6), (9, 14)]) for _ in range(2)]

    streaks = noise(rng, [(1.5, 14), (4, 40), (16, 110)])
    alpha = 0.3 * smoothstep(0.2, 2.6, streaks) * smoothstep(0.08, 0.3, elevation) * smoothstep(0.98, 0.7, elevation)
    colour = SUNLIT * alpha[..., None]

    for count, heights, widths, opacity in ROWS:
        start = rng.uniform(0, WIDTH)
        for index in range(count):
            cloud = cumulus(rng, rng.uniform(*widths), HEIGHT - rng.uniform(*heights), warp)
            light, cover = np.roll(cloud, int(start + (index + rng.uniform(-0.3, 0.3)) * WIDTH / count), axis=2)
            cover = cover * opacity
            tone = SHADED + (SUNLIT - SHADED) * light[..., None]
            colour = colour * (1 - cover[..., None]) + tone * cover[..., None]
            alpha = alpha * (1 - cover) + cover

    straight = np.where(alpha[..., None] > 1e-3, colour / np.maximum(alpha, 1e-3)[..., None], SUNLIT)
    return np.dstack([straight, alpha])


def main():
    save_texture(to_image(paint()), "sky/clouds")
    save_texture(to_image(night.paint(WIDTH, HEIGHT)), "sky/aurora")


if __name__ == "__main__":
    main()
