"""Mane, forelock and tail: overlapping locks, painted in greys so that they take any colour."""

import numpy as np
from scipy import ndimage

from common.mesh import join, sheet, tube
from common.raster import to_image
from common.space import X, Y, Z, keyed, lerp, smoothstep, spline, unit

from . import anatomy, skin
from .skeleton import HEAD_ALONG, HEAD_OUT, MANE, SIDES, TAIL, on_head

LOCK_KINDS = 4  # side by side in the texture
# By level of detail. A lock of the forelock: sideways reach, length. A tier of the tail: from, to, locks, swell.
FORELOCKS = ([(-0.062, 0.15), (0.066, 0.19), (-0.026, 0.23), (0.05, 0.27), (0.018, 0.31)],
             [(-0.02, 0.2), (0.02, 0.18)],
             [(0, 0.2)])
TAIL_TIERS = ([(0.0, 0.52, 6, 1.14), (0.14, 0.80, 7, 1.08), (0.36, 1.0, 8, 1.0)],
              [(0.05, 0.7, 4, 1.1), (0.36, 1.0, 5, 1.0)],
              [])
# height, forward, half width, half depth
TAIL_LINE = [(1.53, -0.72, 0.034, 0.030), (1.535, -0.84, 0.054, 0.048), (1.455, -0.955, 0.070, 0.070),
             (1.28, -1.025, 0.090, 0.098), (1.05, -1.045, 0.104, 0.122), (0.82, -1.04, 0.104, 0.126),
             (0.62, -1.045, 0.084, 0.102), (0.42, -1.075, 0.044, 0.054)]


def strands():
    """Locks with their roots at the top, which split into points at the bottom."""
    random, width, height = np.random.default_rng(21), 64, 256
    u, v = np.meshgrid(np.linspace(0, 1, width), np.linspace(0, 1, height))
    locks = []
    for _ in range(LOCK_KINDS):
        streaks = sum(share * ndimage.gaussian_filter(random.normal(0, 1, u.shape), blur, mode="wrap")
                      * np.sqrt(blur[0] * blur[1])
                      for share, blur in ((0.20, (40, 0.7)), (0.20, (70, 2.4))))
        tips = np.linspace(0.14, 0.86, 4) + random.uniform(-0.05, 0.05, 4)
        ends = 1 - 0.5 * np.abs(tips - 0.5) - random.uniform(0, 0.10, 4)
        length = np.max([end - 6.0 * np.abs(u - tip) ** 1.7 for tip, end in zip(tips, ends)], axis=0)
        gloss = keyed(v, (0, 0.72), (0.22, 0.97), (0.48, 0.80), (0.75, 0.92), (1, 1.0))
        shade = (gloss + streaks) * (1 - 0.8 * (u - 0.5) ** 2)
        locks.append(np.dstack([shade, shade, shade, smoothstep(0.015, -0.015, v - length)]))
    return to_image(np.hstack(locks))


def _lock(path, outward, across, width, random, ridged=True):
    """A ribbon along `path`, with its middle raised."""
    t = np.linspace(0, 1, len(path))[:, None]
    half = unit(across) * width / 2 * keyed(t, (0, 0.8), (0.35, 1), (1, 0.72))
    ridge = path + outward * 0.2 * width * smoothstep(0, 0.3, t)
    columns = [path - half, ridge, path + half] if ridged else [path - half, path + half]
    lock = sheet(np.stack(columns, axis=1))
    outward = np.repeat(np.broadcast_to(outward, path.shape), len(columns), axis=0)
    if (lock.normals * outward).sum() < 0:
        lock = lock.flipped()
    return lock.having(normals=unit(lock.normals + 1.5 * outward), colours=np.full(3, random.uniform(0.66, 1)),
                       uvs=(lock.uvs * (0.96, 0.98) + (0.02 + random.integers(LOCK_KINDS), 0.01)) / (LOCK_KINDS, 1))


def _fall(lock):
    return lock.uvs[:, 1]


def _crest():
    return spline([(0, y, z) for z, y in anatomy.CREST[1:]], 200)[16:-4]


def mane(volume, level):
    random = np.random.default_rng(22)
    count, rows = ((17, 5), (10, 4), (4, 3))[level]
    crest = _crest()
    locks = []
    for (side, sign), longest in zip(SIDES, (0.43, 0.39)):
        for index, place in enumerate(np.linspace(0.02, 0.97, count) + random.uniform(-0.008, 0.008, count)):
            at = int(place * (len(crest) - 2))
            along = unit(crest[at + 1] - crest[at])
            fullness = keyed(place, (0, 0.36), (0.25, 0.9), (0.58, 1), (1, 0.58))
            length = longest * fullness * random.uniform(0.72, 1.1)
            t = np.linspace(0, 1, rows)[:, None] ** 1.35
            down = unit(np.cross(X, along) * 0.55 - Y + Z * random.uniform(-0.28, -0.08))
            guide = crest[at] + down * length * t + Z * 0.045 * np.sin(6 * t + 0.9 * index) * t
            guide = guide + X * sign * (0.15 * t ** 0.6 - 0.004)
            thickness = keyed(t[:, 0], (0, 0.028), (0.25, 0.036), (1, 0.018)) + 0.012 * (index % 2) * t[:, 0] ** 0.5
            path = volume.onto(guide, thickness + 0.006 * level)
            outward = volume.normals(path, 0.012)
            across = along - outward * (outward @ along)[:, None]
            lock = _lock(path, outward, across, 1.85 / count, random, level == 0)
            low, middle, high = (f"{joint}.{side}" for joint in MANE)
            waving = skin.chain(lock.points[:, 2], low, (middle, 0.6, 0.82), (high, 0.82, 1.04))
            loose = smoothstep(0.05, 0.8, _fall(lock)) * smoothstep(0.05, 0.35, place)
            locks.append(lock.having(weights=skin.mix(skin.spine_weights(lock.points), waving, loose)))
    return join(locks)


def brush(volume, level):
    """A foal's mane, which stands up in soft tufts."""
    random = np.random.default_rng(25)
    count, crest, tufts = (22, 12, 6)[level], _crest(), []
    t = np.linspace(0, 1, 3)[:, None]
    for _, sign in SIDES:
        for place in np.linspace(0.04, 0.99, count):
            at = int(place * (len(crest) - 2))
            along = unit(crest[at + 1] - crest[at])
            height = keyed(place, (0, 0.07), (0.35, 0.15), (0.7, 0.14), (1, 0.07)) * random.uniform(0.8, 1.1)
            lean = X * sign * random.uniform(-0.1, 0.45) + along * random.uniform(-0.35, 0.15)
            root = volume.onto(crest[at][None] + X * sign * 0.022, -0.008)
            path = root + height * (np.cross(along, X) * t + lean * t ** 2)
            tuft = _lock(path, unit(X * sign + 0.6 * Y), along, 2.1 / count, random, level == 0)
            tufts.append(tuft.having(weights=skin.spine_weights(tuft.points)))
    return join(tufts)


def forelock(volume, level, grown=1.0):
    random = np.random.default_rng(23)
    locks = []
    for side, length in FORELOCKS[level]:
        t = np.linspace(0, 1, (5, 4, 3)[level])[:, None]
        guide = on_head(-0.045, 0.02) + HEAD_ALONG * (grown * length + 0.045) * t
        guide = guide + HEAD_OUT * 0.04 * t + X * side * t ** 1.3
        arch = (0.030 - 0.28 * abs(side)) * np.sin(np.pi * t[:, 0] ** 0.7)
        path = volume.onto(guide, 0.008 + arch + 0.04 * (length - 0.12))
        outward = volume.normals(path, 0.012)
        lock = _lock(path, outward, np.cross(outward, HEAD_ALONG), 0.065 + 0.015 * level, random, level == 0)
        locks.append(lock.having(weights=skin.chain(_fall(lock), "head", ("forelock1", 0.1, 0.7))))
    return join(locks)


def tail(level):
    random = np.random.default_rng(24)
    line = spline(TAIL_LINE, 60)
    middle, radii = np.c_[np.zeros(len(line)), line[:, :2]], line[:, 2:]
    behind = unit(np.cross(X, np.gradient(middle, axis=0)))

    def rows(first, last, count):
        return np.round(lerp(first, last, np.linspace(0, 1, count) ** 1.2) * (len(line) - 1)).astype(int)

    at = rows(0, (0.88, 0.92, 0.97)[level], (7, 6, 5)[level])
    core = tube(middle[at], radii[at] * (0.74, 0.9, 1.0)[level], (6, 5, 4)[level])
    parts = [core.having(uvs=core.uvs * (1, 0.9) + (0, 0.02), colours=np.full(3, (0.6, 0.7, 0.85)[level]))]
    for tier, (first, last, count, swell) in enumerate(TAIL_TIERS[level]):
        for angle in (np.arange(count) + 0.5 * tier + random.uniform(-0.15, 0.15, count)) * 2 * np.pi / count:
            at = rows(first, last - random.uniform(0, 0.09), (6, 4)[level])
            t = np.linspace(0, 1, len(at))[:, None]
            twist = angle + 0.35 * np.sin(4 * t + angle * 3)
            out = X * np.sin(twist) * radii[at, :1] + behind[at] * np.cos(twist) * radii[at, 1:]
            path = middle[at] + out * lerp(0.75, swell, smoothstep(0, 0.3, t)) + unit(out) * 0.022 * t ** 2
            across = np.cross(unit(out), np.gradient(path, axis=0))
            parts.append(_lock(path, unit(out), across, (0.09 + 0.025 * tier) * (1 + 0.6 * level), random, level == 0))
    whole = join(parts)
    down = np.linalg.norm(whole.points[:, None] - middle, axis=2).argmin(axis=1) / (len(line) - 1)
    joins = (0.0, 0.07, 0.22, 0.42, 0.64, 0.86)
    return whole.having(weights=skin.chain(down, "hips", *zip(TAIL, joins, joins[1:])))
