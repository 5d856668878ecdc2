"""The foal is the horse reshaped, so that it wears the same coats: long legs, a short body and a big brow."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from common.space import lerp, smoothstep, unit, vec

from . import skeleton
from .skeleton import HEAD_ALONG, HEAD_ORIGIN, REST, TAIL

HEIGHT = PchipInterpolator((-0.1, 0, 0.06, 0.165, 0.49, 0.92, 1.62, 2.4),
                           (-0.07, 0, 0.043, 0.125, 0.40, 0.735, 1.135, 1.72))
LENGTH = PchipInterpolator((-1.3, -0.62, -0.3, 0.3, 0.5, 0.85, 1.8), (-0.84, -0.37, -0.18, 0.10, 0.235, 0.45, 0.92))
WIDTH, HEAD_SCALE = 0.62, 0.74


def _body(points):
    return np.c_[points[:, 0] * WIDTH, HEIGHT(points[:, 1]), LENGTH(points[:, 2])]


def reshape(points):
    from_poll = points - HEAD_ORIGIN
    muzzle = np.maximum(from_poll @ HEAD_ALONG - 0.2, 0)
    shortened = from_poll - np.outer(0.30 * muzzle * smoothstep(0, 0.12, muzzle), HEAD_ALONG)
    head = _body(HEAD_ORIGIN[None]) + vec(0, 0, 0.02) + HEAD_SCALE * shortened
    return lerp(_body(points), head, smoothstep(0.85, 1.15, points[:, 2:]))


def docked(points):
    """A foal's tail ends above its hocks."""
    return REST[TAIL[0]] + (points - REST[TAIL[0]]) * (1.0, 0.64, 1.1)


def reshaped(mesh, change=reshape):
    slopes = np.stack([change(mesh.points + step) - change(mesh.points - step) for step in 0.002 * np.eye(3)], axis=1)
    return mesh.having(points=change(mesh.points),
                       normals=unit(np.linalg.solve(slopes, mesh.normals[..., None])[..., 0]))


def joints():
    return {name: reshape(docked(place[None]) if name in TAIL else place[None])[0]
            for name, place in skeleton.REST.items()}
