"""The jump, from the last canter stride to the first one after it."""

import numpy as np

from common.space import keyed, lerp, rotation, smoothstep, vec

from .gaits import CANTER, flowing
from .posing import Foot, Stance, leg_joints, planted
from .skeleton import REST

SECONDS = 1.2
ARENA_LIFT = 0.85  # the least that the show-jumping run raises a sound horse by itself

# Fetlock paths in the body's frame: phase, (forward, up) from standing square, pitch of the hoof.
FORE_FLIGHT = [(0.0, -0.25, 0.10, 70), (0.07, 0.02, 0.36, 110), (0.17, 0.36, 0.54, 120), (0.30, 0.42, 0.63, 125),
               (0.43, 0.46, 0.62, 110), (0.54, 0.76, 0.56, 30), (0.65, 0.88, 0.38, -35), (0.76, 0.70, 0.16, -26),
               (0.88, -0.45, 0.12, 60), (0.94, -0.32, 0.34, 115), (1.0, 0.05, 0.36, 90)]
HIND_FLIGHT = [(0.0, 0.55, 0.10, 0), (0.15, -0.62, 0.08, 70), (0.25, -0.66, 0.20, 100), (0.38, -0.50, 0.36, 110),
               (0.52, -0.34, 0.54, 115), (0.66, -0.18, 0.56, 100), (0.80, 0.25, 0.36, 55), (0.92, 0.60, 0.12, 0),
               (1.0, 0.3, 0.05, 0)]
# When each hoof is on the ground, and where it comes down and leaves (forward of standing square).
CONTACTS = {"LH": [(0.0, 0.14, 0.62, -0.42), (0.90, 1.06, 0.66, -0.5)],
            "RH": [(0.01, 0.15, 0.66, -0.42), (0.95, 1.11, 0.68, -0.5)],
            "LF": [(0.76, 0.87, 0.30, -0.62)], "RF": [(0.80, 0.92, 0.50, -0.6)]}
LAGS = {"LH": 0.0, "RH": 0.015, "LF": 0.0, "RF": 0.03}


def leap(p):
    """The whole jump, with its own height."""
    stance = Stance(
        shift=vec(0, keyed(p, (0, -0.05), (0.06, -0.01), (0.15, 0.27), (0.27, 0.80), (0.37, 0.97), (0.50, 0.86),
                           (0.64, 0.53), (0.76, 0.19), (0.86, -0.02), (0.93, -0.08), (1, -0.04)), 0),
        pitch=keyed(p, (0, -6), (0.08, -22), (0.16, -31), (0.27, -20), (0.38, -2), (0.52, 15), (0.68, 27), (0.77, 24),
                    (0.88, 6), (0.96, -4), (1, -4)),
        tuck=keyed(p, (0, 12), (0.06, 14), (0.17, -6), (0.30, 3), (0.42, 7), (0.58, -5), (0.74, 0), (0.9, 14), (1, 9)),
        neck=keyed(p, (0, 4), (0.08, 8), (0.2, 30), (0.36, 40), (0.52, 20), (0.70, -10), (0.8, -10), (0.92, 12),
                   (1, 8)),
        head=keyed(p, (0, 0), (0.1, 2), (0.22, -10), (0.38, -18), (0.56, -20), (0.76, -8), (0.9, -6), (1, 0)),
        forward_seat=float(keyed(p, (0, 0.3), (0.16, 0.95), (0.42, 1), (0.62, 0.6), (0.78, 0.3), (1, 0.3))))
    flowing(stance, 2 * p, (0, 0, 0, 0, 0), 4, 2, 14 + 16 * np.sin(np.pi * p) ** 2)
    for link, carried in enumerate((40, 48, 42, 38, 44)):
        stance.tail_lift[link] += carried + (0.5 + 0.2 * link) * keyed(p - 0.03 * link, (0, 0), (0.18, 14), (0.45, 24),
                                                                       (0.68, 10), (0.88, 0))
    stance.feet = {leg: _foot(leg, p, stance) for leg in CANTER.footfalls}
    return stance


def jump(p):
    """The same jump for a horse that the game itself raises and lowers."""
    stance = leap(p)
    lift = vec(0, ARENA_LIFT * np.interp(p, (0, 0.27, 0.38, 0.79), (0, 1, 1, 0)), 0)
    stance.shift = stance.shift - lift
    for foot in stance.feet.values():
        foot.fetlock = foot.fetlock - lift
    return stance


def _foot(leg, p, stance):
    keys = [(key[0], key[1:]) for key in (FORE_FLIGHT if leg[1] == "F" else HIND_FLIGHT)]
    forward, up, hoof = keyed(p - LAGS[leg], *keys)
    from_middle = REST[leg_joints(leg)[-2]] + vec(0, up, forward) - REST["spine2"]
    place = REST["spine2"] + stance.shift + rotation(stance.pitch) @ from_middle
    place[1] = max(place[1], 0.2)
    foot = Foot(place, 0.9 * hoof + stance.pitch, hoof + stance.pitch, 1.0)
    for lands, leaves, start, end in CONTACTS[leg]:
        share = smoothstep(lands - 0.06, lands, p) * smoothstep(leaves + 0.06, leaves, p)
        t = np.clip((p - lands) / (leaves - lands), 0, 1)
        down = planted(leg, lerp(start, end, t), 0.02, 55 * np.clip((t - 0.6) / 0.4, 0, 1) ** 2, 26 * np.sin(np.pi * t))
        foot = Foot(lerp(foot.fetlock, down.fetlock, share), lerp(foot.pastern, down.pastern, share),
                    lerp(foot.hoof, down.hoof, share), lerp(foot.free, 0, share))
    return foot
