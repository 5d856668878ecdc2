"""The foal is the horse reshaped, so that it wears the same coats: long legs, a short body and big eyes."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from common.space import MIRROR, lerp, smoothstep, unit, vec, wave

from . import standing
from .skeleton import EYE, HEAD_ALONG, HEAD_ORIGIN, REST, TAIL

HEIGHT = PchipInterpolator((-0.1, 0, 0.06, 0.165, 0.49, 0.92, 1.62, 2.4),
                           (-0.07, 0, 0.043, 0.125, 0.40, 0.715, 1.135, 1.66))
LENGTH = PchipInterpolator((-1.3, -0.62, -0.3, 0.3, 0.5, 0.85, 1.8), (-0.84, -0.37, -0.18, 0.10, 0.235, 0.43, 0.84))
WIDTH, HEAD_SCALE = 0.66, 0.82
EYE_SWELL, EYE_REACH = 0.34, 0.06


def _body(points):
    return np.c_[points[:, 0] * WIDTH, HEIGHT(points[:, 1]), LENGTH(points[:, 2])]


def reshape(points):
    from_eye = points - EYE * np.where(points[:, :1] < 0, MIRROR, 1)
    wide_eyed = EYE_SWELL * from_eye * np.exp(-np.sum((from_eye / EYE_REACH) ** 2, axis=1, keepdims=True))
    from_poll = points + wide_eyed - HEAD_ORIGIN
    muzzle = np.maximum(from_poll @ HEAD_ALONG - 0.2, 0)
    shortened = from_poll - np.outer(0.31 * muzzle * smoothstep(0, 0.12, muzzle), HEAD_ALONG)
    shortened[:, 0] *= 1.08 - 0.25 * muzzle
    head = _body(HEAD_ORIGIN[None]) + vec(0, 0, 0.02) + HEAD_SCALE * shortened
    return lerp(_body(points), head, smoothstep(0.85, 1.15, points[:, 2:]))


def docked(points):
    """A foal's tail ends above its hocks."""
    return REST[TAIL[0]] + (points - REST[TAIL[0]]) * (0.85, 0.56, 0.95)


def reshaped(mesh, change=reshape):
    slopes = np.stack([change(mesh.points + step) - change(mesh.points - step) for step in 0.002 * np.eye(3)], axis=1)
    return mesh.having(points=change(mesh.points),
                       normals=unit(np.linalg.solve(slopes, mesh.normals[..., None])[..., 0]))


JOINTS = {name: reshape(docked(place[None]) if name in TAIL else place[None])[0] for name, place in REST.items()}


def idle(p):
    """Stands with its forelegs a little splayed, cocks its head at things and wags its tail."""
    stance = standing.idle(p, JOINTS)
    for leg in ("LF", "RF"):
        stance.feet[leg].fetlock[0] *= 1.35
    stance.neck -= 3
    stance.head -= 5
    stance.head_roll = 11 * standing.held(p, 0.22, 0.38, 0.08) - 7 * standing.held(p, 0.72, 0.85, 0.08)
    links = np.arange(len(TAIL))
    stance.tail_lift += 20 - 3 * links
    stance.tail_sway += standing.held(p, 0.12, 0.3, 0.07) * (10 + 5 * links) * wave(p, 0.009 * links, 14)
    return stance
