"""What a person does on the ground. Each takes a figure and a phase, and loops."""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import CubicHermiteSpline

from common.rig import SIDES
from common.space import X, Y, keyed, rotation, smoothstep, vec, wave

from .figure import ANKLE, BALL_OF_FOOT
from .posing import HEEL_TO_ANKLE, Person

HEEL_TO_BALL = BALL_OF_FOOT[2] - ANKLE[2] + HEEL_TO_ANKLE[2]
IDLE_STEPS = 128
STROKED_SPOT = vec(-0.1, 0.275, 0.5)  # the shoulders of a dog that lies before the rider


@dataclass(frozen=True)
class Gait:
    """The left heel lands at a quarter of the cycle and the right at three quarters."""

    seconds: float
    stride: float  # metres in a cycle
    grounded: float  # share of the cycle
    landing: float  # how far ahead of the hips the heel lands
    height: float  # of the pelvis, on average
    bob: float
    lowest: float  # when the pelvis is lowest, after a landing
    lift: float  # of the swinging foot
    push: float  # the heel's rise as the foot leaves
    lean: float
    swing: float  # of the arms
    elbow: float

    def _rolling(self, t):
        """Ankle (y, z) and pitch of a grounded foot, `t` of a cycle after it landed."""
        share = t / self.grounded
        pitch = -16 * smoothstep(0.22, 0, share) + self.push * np.clip((share - 0.45) / 0.55, 0, None) ** 2
        heel = self.landing - self.stride * t
        if pitch < 0:
            ankle = vec(0, 0, heel) + rotation(pitch) @ HEEL_TO_ANKLE
        else:
            ankle = vec(0, BALL_OF_FOOT[1], heel + HEEL_TO_BALL) + rotation(pitch) @ (ANKLE - BALL_OF_FOOT)
        return np.array([ankle[1], ankle[2], pitch])

    def _foot(self, t):
        if t <= self.grounded:
            y, z, pitch = self._rolling(t)
            return y, z, pitch, max(pitch, 0)
        share = (t - self.grounded) / (1 - self.grounded)
        drag = -0.8 * self.stride * (1 - self.grounded)
        y, z, pitch = CubicHermiteSpline([0, 1], [self._rolling(self.grounded), self._rolling(0)],
                                         [(0.1, drag * 0.5, 110 + 300 * self.lift), (0, drag * 0.45, 0)])(share)
        return y + self.lift * np.sin(np.pi * share ** 0.8) ** 1.5, z, pitch, self.push * smoothstep(0.3, 0, share)

    def pose(self, figure, p):
        t = (p - 0.25) % 1
        ahead = wave(t, -0.04)  # 1 when the left leg is forward
        over = wave(t, self.grounded / 2)  # 1 when the weight is on the left leg
        hips = figure.pick(2.0, 4.0)
        person = Person(figure, (0.014 * over, self.height - self.bob * wave(t, self.lowest, 2), 0),
                        rotation(self.lean * 0.6, -7 * ahead, hips * over))
        person.back(self.lean * 0.4 - 1, (9 + 0.18 * self.swing) * ahead, -1.3 * hips * over)
        bounce = 0.25 * self.swing
        person.look(rotation(0.2 * self.lean + wave(t, self.lowest + 0.08, 2), 1.5 * ahead),
                    4 + self.lean + 0.5 * bounce * wave(t, 0.4, 2), 1.3 * bounce * wave(t, 0.4),
                    (0.7 * bounce * wave(t, 0.5, 2), 1.3 * bounce * wave(t, 0.55)))
        for _, sign in SIDES:
            y, z, pitch, toe = self._foot((t + (sign < 0) * 0.5) % 1)
            person.leg(sign, vec(sign * figure.pick(0.085, 0.07), y, z), rotation(pitch, sign * 5),
                       vec(sign * 0.05, 0, 1), toe)
            person.swing_arm(sign, -sign * self.swing * ahead - 0.12 * self.elbow, figure.pick(9, 11),
                             self.elbow - sign * 0.45 * self.swing * wave(t, 0.03), 10 + 0.15 * self.elbow,
                             0.3 + self.elbow / 170)
        return person


STROLL = Gait(1.25, 0.95, 0.62, 0.17, 0.936, 0.009, 0.04, 0.025, 34, 1, 11, 15)
WALK = Gait(0.8, 1.56, 0.56, 0.28, 0.922, 0.021, 0.03, 0.05, 56, 4, 25, 26)
JOG = Gait(0.68, 2.7, 0.31, 0.23, 0.922, 0.03, 0.15, 0.2, 52, 9, 32, 80)
RUN = Gait(0.6, 3.8, 0.23, 0.26, 0.915, 0.032, 0.12, 0.31, 58, 15, 48, 86)


def idle(figure, p, glance=1.0):
    """Breathes, looks about and shifts its weight from leg to leg, with one hand on a hip."""
    weight = np.tanh(2.5 * wave(p, 0.15) + 1)  # 1 on the left leg
    breath = wave(p, 0, 2)
    tilt = figure.pick(3.0, 5.0) * weight
    person = Person(figure, (0.036 * weight, 0.939, 0), rotation(0, 4 * weight - 3, tilt))
    person.stand(1, figure.pick(0.125, 0.1), 0.1, 9)
    person.stand(-1, -figure.pick(0.17, 0.145), 0.15, 20)
    person.back(-2 + breath, 3 - 3 * weight, -1.6 * tilt)
    yaw = keyed(p, (0, 0), (0.14, 0), (0.22, 20), (0.36, 22), (0.46, 0), (0.62, 0), (0.7, -16), (0.8, -17), (0.9, 0),
                (1, 0))
    person.look(rotation(-1 - 0.6 * breath, glance * yaw, 3.5 * weight), 2, 2 * weight)
    person.blink(p, IDLE_STEPS, 19, 52, 83, 112)
    person.swing_arm(-1, -2 + breath, figure.pick(12, 14) - 3 * weight, 20 + 2 * breath, 22)
    hips = person.turn["pelvis"]
    person.hold(1, person.carry("pelvis", vec(figure.pick(0.152, 0.146), 0.995, 0.035)), hips @ vec(-0.4, -0.6, 0.7),
                hips @ vec(-0.3, 0.7, 0.45), vec(1, 0, -0.55), 0.25)
    return person


def cuddling(figure, p):
    """Down on one knee, stroking a dog."""
    stroke = wave(p, 0, 2)
    person = Person(figure, (0, 0.37 + 0.006 * stroke, -0.1), rotation(32, 6))
    person.back(26 + 1.5 * stroke, 16 + 4 * stroke)
    person.look(rotation(27, -18 + 4 * stroke, 9 * wave(p, 0.2)))
    person.stand(1, 0.24, 0.22, 18, knee_toward=vec(0.3, 0.6, 1))
    person.stand(-1, -0.11, -0.31, 0, heel=78, knee_toward=vec(-0.1, -0.5, 1))
    person.hold(1, person.place["shin_l"] + vec(-0.02, 0.05, 0.02), vec(-0.6, -0.35, 0.7), vec(-1, 0, -0.6),
                vec(1, 0, -0.4), 0.35)
    lifted = 0.025 * max(0.0, wave(p, 0.375, 2))
    person.hold(-1, STROKED_SPOT + vec(0.08 * stroke, lifted - 0.012 * stroke, 0), vec(0.2, -0.45, 1), X,
                vec(-1, 0, -0.5), 0.15)
    return person


def lead(person, hand):
    """Takes the reins at `hand` in the right hand."""
    person.hold(-1, hand, vec(-0.35, 0.2, 1), Y, vec(-0.3, -1, -0.5))
    return person


def tending(figure, p, spot, tool):
    """Faces the horse and works over `spot`: long strokes of the brush, or circles of the sponge."""
    if tool == "brush":
        along, up = wave(p, 0, 4), 0.4 * wave(p, 0.03, 4) + 0.5 * wave(p)
        away = 0.045 * max(0.0, wave(p, 0.1875, 4))
    else:
        along, up, away = 0.6 * wave(p, 0, 6) + 0.5 * wave(p), 0.8 * wave(p, 1 / 24, 6), 0.0
    person = Person(figure, (-0.03 + 0.025 * along, 0.932, -0.02), rotation(3, 4 * along), tool)
    for _, sign in SIDES:
        person.stand(sign, sign * 0.17, 0.1 + 0.04 * sign, 14)
    person.back(4 - 1.5 * up, 5 * along, -2 * along)
    person.look(rotation(14 - 3 * up, -8 + 7 * along + 30 * smoothstep(0.25, 0.1, abs(p - 0.6)), 4))
    person.hold(-1, spot + vec(-0.1 + 0.15 * along, 0.07 * up, -0.035 - away + 0.022 * up),
                vec(0.25 * along + 0.15, 1, 0.35), X, vec(-0.7, -1, -0.2), 0.3)
    person.hold(1, spot + vec(0.3, 0.12, 0.07), vec(0.1, 1, 0.6), -X, vec(0.6, -1, -0.2), 0.08)
    return person
