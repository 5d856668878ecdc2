"""The sky of a northern night, laid out like the clouds: stars, and curtains of aurora."""

import numpy as np
from scipy import ndimage

GREEN = np.array([0.30, 1.0, 0.62])
VIOLET = np.array([0.62, 0.42, 1.0])
STARS = 1100

# Each curtain: (pixels from the horizon to its hem, the hem's sway, sways round the picture, height, brightness).
CURTAINS = [(95, 34, 3, 70, 0.8), (175, 52, 2, 95, 0.62), (290, 46, 3, 80, 0.4)]


def paint(width, height):
    rng = np.random.default_rng(5)
    up = np.arange(height)[::-1, None]
    turn = np.linspace(0, 2 * np.pi, width, endpoint=False)

    def wander(length):
        line = ndimage.gaussian_filter1d(rng.standard_normal(width), length, mode="wrap")
        return line / line.std()

    alpha = np.zeros((height, width))
    alpha[rng.integers(12, height, STARS), rng.integers(0, width, STARS)] = 1.0 + 4 * rng.random(STARS) ** 3
    alpha = np.clip(ndimage.gaussian_filter(alpha, 0.6), 0, 1)
    colour = np.ones(3) * alpha[..., None]

    for hem, sway, sways, tall, brightness in CURTAINS:
        above = up - hem - sway * np.sin(sways * turn + rng.uniform(0, 6)) - 7 * wander(26)
        rays = np.clip(0.8 + 0.1 * wander(2.5) + 0.14 * wander(11), 0, None)
        glow = np.where(above > 0, np.exp(-np.abs(above) / (tall * rays * 0.7)), np.exp(-((above / 8) ** 2)))
        cover = np.clip(glow * rays * brightness * np.clip(0.85 + 0.35 * wander(90), 0, 1.2), 0, 1)
        cover *= np.clip((height - up) / 90, 0, 1)
        tone = GREEN + (VIOLET - GREEN) * np.clip(above / tall / 1.3, 0, 1)[..., None]
        colour = colour * (1 - cover[..., None]) + tone * cover[..., None]
        alpha = alpha * (1 - cover) + cover

    return np.dstack([np.where(alpha[..., None] > 1e-3, colour / np.maximum(alpha, 1e-3)[..., None], GREEN), alpha])
