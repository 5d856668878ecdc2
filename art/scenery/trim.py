"""The trim sheet: grey surface patterns in horizontal strips, which vertex colours paint.

Each strip repeats sideways and is `STRIP_METRES` tall, so every solid prop shares one material.
"""
import functools

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from common.colour import linear


WIDTH, HEIGHT, MARGIN = 512, 240, 8
STRIP_METRES = 2.0
REPEAT_METRES = STRIP_METRES * WIDTH / HEIGHT
ROWS, COLUMNS = np.mgrid[:HEIGHT, :WIDTH]


def _noise(rng, down, across):
    field = ndimage.gaussian_filter(rng.normal(size=(HEIGHT, WIDTH)), (down, across), mode="wrap")
    return field / field.std()


def _dabs(rng, ground, count, shape):
    """Paints `count` outlines that wrap round both edges; `shape` gives (points, grey) pairs."""
    image = Image.new("L", (WIDTH * 2, HEIGHT * 2), int(ground * 255))
    draw = ImageDraw.Draw(image)
    for index in range(count):
        at = rng.random(2) * (WIDTH, HEIGHT)
        for points, grey in shape(index / count):
            for dx in (-WIDTH, 0, WIDTH):
                for dy in (-HEIGHT, 0, HEIGHT):
                    draw.polygon([tuple(p) for p in (points + at + (dx, dy)) * 2], int(min(grey, 1) * 255))
    return np.asarray(image.resize((WIDTH, HEIGHT), Image.LANCZOS)) / 255


def leaf_outline(length, width, angle):
    along = np.array([-1, -.55, 0, .55, 1, .55, 0, -.55]) * length / 2
    across = np.array([0, .8, 1, .65, 0, -.65, -1, -.8]) * width / 2
    cos, sin = np.cos(angle), np.sin(angle)
    return np.stack([along * cos - across * sin, along * sin + across * cos], 1)


def _plaster(rng):
    return .95 + .012 * _noise(rng, 14, 14) + .008 * _noise(rng, 2, 2)


def _grain(rng):
    return .92 + .028 * _noise(rng, 1.2, 30) + .018 * _noise(rng, 6, 50)


def _boards(rng):
    inside = COLUMNS % 32
    tone = rng.uniform(-.045, .045, 16)[COLUMNS // 32]
    return .91 + tone + .018 * _noise(rng, 30, 1.2) - .26 * (inside < 2) + .05 * (abs(inside - 3) < 2)


def _tiles(rng):
    course, down = ROWS // 40, ROWS % 40 / 40
    shifted = (COLUMNS + course % 2 * 16) % WIDTH
    across = abs(shifted % 32 - 15.5) / 16
    tone = rng.uniform(-.06, .06, (6, 16))[course, shifted // 32]
    gap = (across > .93) | (down > 1 - .25 * across ** 3)
    return np.where(gap, .64, .76 + .2 * np.sqrt(down) + tone) + .015 * _noise(rng, 18, 18)


def _stone(rng):
    seeds = np.array([(x * 64 + y % 2 * 32, y * 30) for y in range(8) for x in range(8)], float)
    seeds += rng.uniform(-1, 1, seeds.shape) * (20, 5)
    dx = (COLUMNS[..., None] - seeds[:, 0] + WIDTH / 2) % WIDTH - WIDTH / 2
    dy = (ROWS[..., None] - seeds[:, 1] + HEIGHT / 2) % HEIGHT - HEIGHT / 2
    distance = (abs(dx / 2) ** 3 + abs(dy) ** 3) ** (1 / 3)
    ranked = np.sort(distance, -1)
    dome = np.clip((ranked[..., 1] - ranked[..., 0]) / 4, 0, 1)
    tone = rng.uniform(-.09, .06, len(seeds))[distance.argmin(-1)]
    return .6 + dome * (.3 + tone) + .5 * (dome - np.roll(dome, 2, 0)) * .2 + .012 * _noise(rng, 2, 2)


def _straw(rng):
    return _dabs(rng, .74, 3000, lambda late: [
        (leaf_outline(rng.uniform(25, 60), 2.2, rng.normal(0, .3)), rng.uniform(.7, .9) + .12 * late)])


def _leaves(rng):
    def leaf(late):
        outline = leaf_outline(rng.uniform(14, 22), rng.uniform(9, 12), rng.normal(1.57, .9))
        grey = .62 + .28 * late + rng.uniform(0, .12)
        return [(outline + (0, 2), grey - .13), (outline, grey)]
    return _dabs(rng, .58, 1500, leaf)


def _bark(rng):
    return .72 + .22 * np.clip(abs(_noise(rng, 5, 26)) * 1.6, 0, 1) + .02 * _noise(rng, 2, 8)


PAINTERS = {"plaster": _plaster, "grain": _grain, "boards": _boards, "tiles": _tiles,
            "stone": _stone, "straw": _straw, "leaves": _leaves, "bark": _bark}


@functools.cache
def _strips():
    return {name: np.clip(painter(np.random.default_rng(seed)), 0, 1)
            for seed, (name, painter) in enumerate(PAINTERS.items())}


@functools.cache
def brightness(skin):
    """The mean linear brightness of a strip, by which paint is divided to keep its colour."""
    return float(linear(_strips()[skin]).mean())


def uv(skin, across, up):
    """Texture coordinates of a point `across` and `up` (0..STRIP_METRES) metres into a strip."""
    pitch = HEIGHT + 2 * MARGIN
    row = list(PAINTERS).index(skin) * pitch + MARGIN + (1 - np.asarray(up) / STRIP_METRES) * HEIGHT
    return np.stack(np.broadcast_arrays(np.asarray(across) / REPEAT_METRES, row / (pitch * len(PAINTERS))), -1)


@functools.cache
def image():
    sheet = np.vstack([np.pad(strip, ((MARGIN, MARGIN), (0, 0)), "wrap") for strip in _strips().values()])
    return Image.fromarray((sheet * 255).round().astype(np.uint8)).convert("RGB")
