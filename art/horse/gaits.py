"""Walk, trot, canter and gallop. A stride begins as the left hind hoof lands."""

from dataclasses import dataclass

import numpy as np

from common.space import keyed, lerp, smoothstep, vec, wave

from .posing import Foot, Stance, planted
from .skeleton import MANE, TAIL


@dataclass(frozen=True)
class Gait:
    seconds: float
    stride: float  # metres
    footfalls: dict
    grounded: float  # share of the stride
    fore_lift: float
    hind_lift: float
    spring: float  # how far a loaded pastern sinks, degrees
    flick: float  # how far a lifted hoof turns its sole back, degrees
    lean: float  # into a full turn, degrees
    carry: callable  # phase -> Stance of everything but the legs

    def stance(self, phase, turn=0.0):
        """`turn` runs from -1 (right) to 1 (left)."""
        stance = self.carry(phase)
        stance.roll -= self.lean * turn
        stance.bend += 6 * turn
        stance.feet = {leg: self.foot(leg, (phase - lands) % 1) for leg, lands in self.footfalls.items()}
        for foot in stance.feet.values():
            foot.fetlock[0] -= 0.008 * self.lean * turn
        return stance

    def foot(self, leg, phase):
        if phase <= self.grounded:
            return self._grounded_foot(leg, phase / self.grounded)
        t = (phase - self.grounded) / (1 - self.grounded)
        leaving, landing = self._grounded_foot(leg, 1), self._grounded_foot(leg, 0)
        fore = leg[1] == "F"

        # The foot trails a little after it leaves the ground, and is drawn back just before it lands.
        travel = landing.fetlock[2] - leaving.fetlock[2]
        follow_through = 0.2 + (1.0 if fore else 0.7) * (1 - self.grounded) ** 2
        z = leaving.fetlock[2] + travel * (smoothstep(0, 1, t) - follow_through * t * (1 - t) * (1 - 2 * t))
        arc = (keyed(t, (0, 0), (0.16, 0.62), (0.42, 1), (0.72, 0.72), (0.9, 0.26), (1, 0)) * self.fore_lift if fore
               else keyed(t, (0, 0), (0.16, 0.55), (0.42, 1), (0.68, 0.7), (0.87, 0.3), (1, 0)) * self.hind_lift)
        y = lerp(leaving.fetlock[1], landing.fetlock[1], smoothstep(0.3, 1, t)) + arc
        flick = self.flick * (1 if fore else 0.78)
        hoof = keyed(t, (0, leaving.hoof), (0.28, flick), (0.58, 0.62 * flick), (0.88, -0.1 * flick), (1, 0))
        pastern = keyed(t, (0, leaving.pastern), (0.28, 0.92 * flick), (0.58, 0.55 * flick), (0.88, 0),
                        (1, landing.pastern))
        return Foot(vec(leaving.fetlock[0], y, z), float(pastern), float(hoof),
                    float(smoothstep(0, 0.12, t) * smoothstep(1, 0.88, t)))

    def _grounded_foot(self, leg, t):
        travel = self.stride * self.grounded
        middle = -0.06 if leg[1] == "F" else 0.07
        heel = (38 + 16 * (1 - self.grounded)) * np.clip((t - 0.68) / 0.32, 0, 1) ** 2
        sink = self.spring * np.sin(np.pi * t) - 22 * t * t * (1 - heel / 70)
        # The faster the gait, the farther outside the forefeet the hind feet pass.
        spread = np.interp(self.stride, (1.7, 4.1), (0, 1))
        inward = lerp(0.035, 0.06 if leg[1] == "F" else -0.045, spread)
        return planted(leg, middle + travel * (0.5 - t), inward, heel, sink)


def flowing(stance, phase, lift, bounce, sway, wind, times=1):
    """Sets mane and tail waving, each link a little after the one before."""
    links, locks = np.arange(len(TAIL)), np.arange(len(MANE))
    stance.tail_lift = np.array(lift) + bounce * (0.4 + 0.3 * links) * wave(phase, 0.17 * links / times, times)
    stance.tail_sway = sway * (0.5 + 0.4 * links) * wave(phase, 0.15 * links)
    stance.tail_spread = min(1.0, np.sqrt(wind / 32)) * (0.85 + 0.15 * wave(phase, 0.4, times))
    stance.mane = wind * (1 + 0.6 * wave(phase, -0.22 * locks / times, times))
    stance.forelock = wind * (0.7 + 0.5 * wave(phase, 0.1, times))
    return stance


def _walking(p):
    stance = Stance(shift=vec(0.012 * wave(p, 0.4), -0.038 + 0.012 * wave(p, 0.3, 2), 0),
                    pitch=0.9 * wave(p, 0.3, 2), roll=1.0 * wave(p, 0.05), hip_roll=3 * wave(p, 0.25),
                    bend=1.6 * wave(p, 0.0), neck=13 + 3.6 * wave(p, 0.42, 2), neck_turn=-3 * wave(p, 0.0),
                    head=-9 - 1.5 * wave(p, 0.46, 2), ears=(0.15, 0.1))
    return flowing(stance, p, (8, 8, 4, 2, 2), 1, 5, 1.5)


def _trotting(p):
    stance = Stance(shift=vec(0, -0.04 - 0.036 * wave(p, 0.2, 2), 0), pitch=-0.5 + 0.5 * wave(p, 0.25, 2),
                    tuck=2, hip_roll=2.2 * wave(p, 0.2), roll=0.7 * wave(p, 0.7), neck=6 - 1.2 * wave(p, 0.2, 2),
                    head=4 + wave(p, 0.25, 2), forward_seat=0.08)
    return flowing(stance, p, (30, 32, 22, 16, 18), 5, 5, 8, times=2)


def _cantering(p):
    stance = Stance(shift=vec(0, -0.045 + 0.062 * wave(p, 0.88), 0.03 * wave(p, 0.6)), pitch=5.5 * wave(p, 0.62),
                    tuck=3 + 7 * wave(p, 0.98), hip_roll=1.5 * wave(p, 0.2), neck=11 + 5.5 * wave(p, 0.56),
                    head=-2 - 4.5 * wave(p, 0.6), ears=(0.05, 0.2), forward_seat=0.25)
    return flowing(stance, p, (40, 48, 42, 38, 44), 12, 5, 22)


def _galloping(p):
    stance = Stance(shift=vec(0, -0.085 + 0.05 * wave(p, 0.84), 0.04 * wave(p, 0.55)),
                    pitch=0.5 + 4.5 * wave(p, 0.6), tuck=2 + 11 * wave(p, 0.9), hip_roll=1.5 * wave(p, 0.15),
                    neck=24 + 6 * wave(p, 0.52), head=-24 - 5 * wave(p, 0.56), ears=(0.55, 0.45), forward_seat=0.8)
    return flowing(stance, p, (44, 60, 62, 60, 66), 12, 6, 38)


WALK = Gait(1.1, 1.70, {"LH": 0, "LF": 0.25, "RH": 0.5, "RF": 0.75}, 0.62, 0.075, 0.06, 8, 72, 2, _walking)
TROT = Gait(0.68, 2.70, {"LH": 0, "RF": 0, "RH": 0.5, "LF": 0.5}, 0.40, 0.27, 0.17, 22, 112, 5, _trotting)
CANTER = Gait(0.56, 4.10, {"LH": 0, "RH": 0.24, "LF": 0.24, "RF": 0.48}, 0.30, 0.36, 0.24, 26, 122, 9, _cantering)
GALLOP = Gait(0.46, 6.60, {"LH": 0, "RH": 0.14, "LF": 0.31, "RF": 0.47}, 0.20, 0.44, 0.31, 32, 135, 12, _galloping)
