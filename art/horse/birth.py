"""A foal's first minutes, and its mother's. No person has a part in these clips."""

import numpy as np

from common.space import keyed, lerp, vec, wave

from .foal import JOINTS
from .posing import Foot, planted
from .skeleton import TAIL
from .standing import alive, held, pulse

BRACED = {"LH": -0.07, "RH": -0.02, "LF": 0.10, "RF": 0.05}  # legs propped fore and aft, and wide apart
SPLAY = 0.07


def newborn(p):
    """Sways on its new legs, looks about and wags its tail."""
    stance = alive(p, 4, blinks=(0.3, 0.8), rest=JOINTS)
    stance.feet = {leg: planted(leg, forward, -SPLAY, rest=JOINTS) for leg, forward in BRACED.items()}
    totter = pulse(p, 0.55, 0.2)
    stance.shift += vec(0.025 * totter * wave(p, 0, 7), -0.02, 0.012 * wave(p, 0.3, 2))
    stance.roll = 2.5 * totter * wave(p, 0.02, 7)
    stance.neck = keyed(p, (0, 0), (0.15, -8), (0.35, -6), (0.55, 10), (0.8, 0), (1, 0))
    stance.head = keyed(p, (0, 0), (0.15, -16), (0.35, -14), (0.55, 0), (1, 0))
    stance.neck_turn = keyed(p, (0, 0), (0.2, -14), (0.4, -12), (0.7, 22), (0.85, 20), (1, 0))
    stance.head_turn, stance.head_roll = 0.6 * stance.neck_turn, 9 * held(p, 0.72, 0.86, 0.1)
    stance.ears = (0.6 * held(p, 0.5, 0.6), 0.7 * held(p, 0.54, 0.66))
    links, wagging = np.arange(len(TAIL)), held(p, 0.12, 0.36, 0.08)
    stance.tail_sway += wagging * (14 + 5 * links) * wave(p, 0.008 * links, 18)
    stance.tail_lift += 22 * wagging
    return stance


def rising(p):
    """Lies in the grass, props up its forehand, heaves its quarters after it, and ends as `newborn` begins."""
    stance = newborn(0)
    front = keyed(p, (0, 0), (0.28, 0), (0.42, 0.62), (0.52, 0.55), (0.68, 1), (1, 1))
    behind = keyed(p, (0, 0), (0.5, 0), (0.6, 0.5), (0.72, 1), (1, 1))
    totter = pulse(p, 0.74, 0.25)
    stance.shift += vec(0.045 * totter * wave(p, 0, 6), -0.325 * (1 - front) - 0.325 * (1 - behind), 0)
    stance.roll += 5 * totter * wave(p, 0.02, 6)
    stance.pitch -= 48 * (front - behind)
    stance.neck += keyed(p, (0, 6), (0.2, -4), (0.3, 12), (0.44, 26), (0.62, 34), (0.8, 8), (1, 0))
    stance.neck_turn += keyed(p, (0, 24), (0.12, 26), (0.28, 0), (1, 0))
    stance.head_turn = 0.6 * stance.neck_turn
    stance.ears = (0.8 * held(p, 0.34, 0.72, 0.1),) * 2
    stance.blink = pulse(p, 0.1, 0.03)
    stance.tail_lift += 50 * (1 - behind)

    for leg, standing in stance.feet.items():
        x, _, z = standing.fetlock
        if leg[1] == "F":
            # One foreleg is drawn in before the other.
            up = keyed(p, (0, 0), (0.28, 0), (0.42, 0.45), (0.52, 0.45), (0.64 if leg == "LF" else 0.7, 1), (1, 1))
            lying = Foot(vec(x, 0.05, z + 0.46), -45, -60)
        else:
            up, lying = behind, Foot(vec(1.3 * x, 0.05, z + 0.2), -45, -50)
        stance.feet[leg] = Foot(lerp(lying.fetlock, standing.fetlock, up), lying.pastern * (1 - up),
                                lying.hoof * (1 - up))
    return stance


def nuzzling(p):
    """The mare lowers her head to the foal before her, and nudges it."""
    stance = alive(p, 3, swishes=(0.75,), blinks=(0.25, 0.625))
    lowered = held(p, 0.2, 0.6, 0.2)
    stance.neck = 30 + 17 * lowered
    stance.head = -24 - 12 * lowered + 3 * lowered * wave(p, 0, 7)
    stance.neck_turn, stance.head_roll = -8 * lowered, -5 * lowered
    stance.blink, stance.reins = max(stance.blink, 0.3 * lowered), "loose"
    return stance
