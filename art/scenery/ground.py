"""The repeating patterns of the ground, near and far."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

from .trim import leaf_outline

SIZE = 512


def _noise(rng, blur):
    field = ndimage.gaussian_filter(rng.normal(size=(SIZE, SIZE)), blur, mode="wrap")
    return field / field.std()


def _strokes(rng, count, shape):
    image = Image.new("L", (SIZE * 2, SIZE * 2), 128)
    draw = ImageDraw.Draw(image)
    for _ in range(count):
        at = rng.random(2) * SIZE
        for outline, grey in shape(at):
            for shift in np.ndindex(3, 3):
                points = (outline + at + (np.array(shift) - 1) * SIZE) * 2
                draw.polygon([tuple(p) for p in points], int(np.clip(grey, 0, 1) * 255))
    return np.asarray(image.resize((SIZE, SIZE), Image.LANCZOS)) / 255


def _grass(rng):
    lie = _noise(rng, 22) * 1.3
    blades = _strokes(rng, 16000, lambda at: [(leaf_outline(
        rng.uniform(8, 16), rng.uniform(2, 3.6), lie[int(at[1]), int(at[0])] + rng.normal(0, .5)), rng.normal(.5, .1))])
    return blades + .028 * _noise(rng, 9) + .016 * _noise(rng, 26)


def _earth(rng):
    def pebble(_):
        size = rng.uniform(1.3, 2.8) ** 2
        outline = leaf_outline(size, size * .8, rng.random() * 3)
        return [(outline + 1, .36), (outline, rng.uniform(.52, .7))]
    return _strokes(rng, 900, pebble) + .022 * _noise(rng, 1) + .022 * _noise(rng, 5) + .018 * _noise(rng, 18)


def _cobbles(rng):
    count = 26
    seeds = np.array([(x + y % 2 / 2, y) for y in range(count) for x in range(count)]) + rng.uniform(-.24, .24, (count ** 2, 2))
    tree = spatial.cKDTree(seeds * SIZE / count % SIZE, boxsize=SIZE)
    distance, nearest = tree.query(np.stack(np.mgrid[:SIZE, :SIZE], -1), 2)
    dome = np.clip((distance[..., 1] - distance[..., 0]) / 3.6, 0, 1)
    return .27 + dome * (.27 + rng.normal(0, .05, count ** 2)[nearest[..., 0]]) - distance[..., 0] * .003 + .012 * _noise(rng, 1.2)


def image():
    """The fine pattern: red is grass, green is earth and blue is cobbles, each about mid-grey."""
    layers = [painter(np.random.default_rng(seed)) for seed, painter in enumerate((_grass, _earth, _cobbles))]
    centred = np.dstack([layer - layer.mean() + .5 for layer in layers])
    return Image.fromarray((np.clip(centred, 0, 1) * 255).astype(np.uint8))


def fields():
    """A patchwork of hedged fields for the far hills."""
    rng = np.random.default_rng(5)
    crops = np.array([(126, 174, 68), (104, 158, 62), (150, 186, 78), (116, 168, 70), (208, 192, 96), (170, 192, 84), (92, 146, 62)])
    seeds = (np.array(list(np.ndindex(7, 7))) + rng.uniform(.15, .85, (49, 2))) * SIZE / 7
    distance, nearest = spatial.cKDTree(seeds, boxsize=SIZE).query(np.stack(np.mgrid[:SIZE, :SIZE], -1), 2, p=4)
    hedge = np.clip(3.2 + _noise(rng, 1.5) * .9 - (distance[..., 1] - distance[..., 0]), 0, 1)[..., None]
    colour = crops[rng.integers(len(crops), size=49)][nearest[..., 0]] * (1 + .025 * _noise(rng, 8)[..., None])
    return Image.fromarray((colour * (1 - hedge) + hedge * (62, 110, 56)).astype(np.uint8))
