"""The dogs' clips. Each takes a phase and loops."""

from dataclasses import dataclass

import numpy as np

from common.rig import SHRUNK, SIDES, Pose
from common.space import Y, Z, keyed, rotation, smoothstep, vec, wave

from .anatomy import BOWL, SKELETON

FORE = ("shoulder", "elbow", "wrist", "forepaw")
HIND = ("haunch", "stifle", "hock", "hindpaw")


class Dog(Pose):
    """Angles are degrees; positive pitch is nose-down."""

    def __init__(self, shift=(0, 0, 0), pitch=0.0, arch=0.0, sway=0.0, bowl=False):
        super().__init__(SKELETON)
        self.place.update(croup=self.rest["croup"] + shift, bowl=BOWL)
        self.turn.update(croup=rotation(pitch - arch, -sway), bowl=np.eye(3))
        self.scale["bowl"] = 1.0 if bowl else SHRUNK
        for joint in ("loin", "withers"):
            self.bend(joint, rotation(arch, sway))

    def head(self, neck=0.0, pitch=0.0, yaw=0.0, tilt=0.0, jaw=12.0, ears=0.0):
        self.aim("scruff", rotation(neck, yaw * 0.4))
        self.aim("poll", rotation(pitch, yaw, tilt))
        self.bend("chin", rotation(jaw))
        for side, sign in SIDES:
            self.bend(f"ear_{side}", rotation(0.6 * ears, 0, sign * 0.8 * ears))

    def tail(self, lift, p, wags, width):
        for link, joint in enumerate(("wag1", "wag2", "wag3")):
            self.bend(joint, rotation(0 if link else lift,
                                      width * (0.6 if link else 1) * wave(p, 0.13 * link / wags, wags)))

    def leg(self, names, side, step=(0, 0, 0), cannon=0.0, paw=0.0, pole=None):
        """Moves a paw by `step` from where it stands; `cannon` pitches the bone above it."""
        upper, lower, ankle, foot = (f"{name}_{side}" for name in names)
        way = 1 if names is HIND else -1
        target = self.rest[foot] + step + rotation(cannon) @ (self.rest[ankle] - self.rest[foot])
        self.reach(upper, lower, ankle, target, way * Z if pole is None else pole, way)
        self.aim(ankle, rotation(cannon))
        self.aim(foot, rotation(paw))

    def stand(self):
        for side, sign in SIDES:
            self.leg(FORE, side, vec(0.005 * sign, 0, 0.012 * sign))
            self.leg(HIND, side, vec(0.012 * sign, 0, -0.025 * sign))


@dataclass(frozen=True)
class Gait:
    seconds: float
    stride: float
    grounded: float
    footfalls: tuple  # left hind, right hind, left fore, right fore
    lift: float
    crouch: float
    bound: float = 0.0  # 1 for a gallop, in which the back flexes once a stride

    def pose(self, p):
        bob = 0.007 * wave(p, self.grounded / 2 + 0.25, 2) * (1 - self.bound) + 0.025 * self.bound * wave(p, 0.9)
        dog = Dog((0, bob - self.crouch, 0), 7 * self.bound * wave(p, 0.68), 11 * self.bound * wave(p, 0.92),
                  3 * (1 - self.bound) * wave(p))
        beats = 1 if self.bound else 2
        dog.head(14 + 22 * self.bound + 3 * wave(p, 0.7, beats), 4 + 2 * wave(p, 0.8, beats), jaw=15,
                 ears=(8 + 22 * self.bound) * (1 + wave(p, 0.15, beats)))
        dog.tail(14 - 30 * self.bound + 10 * self.bound * wave(p, 0.2), p, 1, 16 - 11 * self.bound)
        reach = self.stride * self.grounded / 2
        for (names, side), landing in zip(((HIND, "l"), (HIND, "r"), (FORE, "l"), (FORE, "r")), self.footfalls):
            t = (p - landing) % 1
            if t < self.grounded:
                along, air = reach - self.stride * t, 0.0
            else:
                share = (t - self.grounded) / (1 - self.grounded)
                along = -reach * np.cos(np.pi * share) - (0.02 + 0.11 * self.bound) * np.sin(2 * np.pi * share)
                air = np.sin(np.pi * share)
            fold = air * smoothstep(1, 0.55, t) * (85 if names is FORE else 35)
            dog.leg(names, side, vec(0, self.lift * air, along), fold - 150 * along, fold * 1.2)
        return dog


WALK = Gait(0.72, 0.56, 0.6, (0, 0.5, 0.25, 0.75), 0.045, 0.022)
TROT = Gait(0.44, 0.92, 0.42, (0, 0.5, 0.5, 0), 0.08, 0.03)
RUN = Gait(0.36, 2.0, 0.21, (0, 0.09, 0.42, 0.53), 0.13, 0.045, 1.0)


def _looking_about(dog, p, neck):
    yaw = keyed(p, (0, 0), (0.15, 0), (0.25, 24), (0.4, 22), (0.5, 0), (0.65, -6), (0.85, -6), (1, 0))
    tilt = keyed(p, (0, 0), (0.55, 0), (0.63, 16), (0.82, 16), (0.92, 0), (1, 0))
    dog.head(neck, -4 + wave(p, 0, 12), yaw, tilt, 10 + 2.5 * wave(p, 0, 12), 2 + 2 * wave(p, 0.02, 12))


def idle(p):
    dog = Dog((0, -0.006 + 0.002 * wave(p, 0, 12), 0), sway=1.5 * wave(p, 0, 8))
    _looking_about(dog, p, 0)
    dog.tail(16, p, 8, 24)
    dog.stand()
    return dog


def lying(p):
    dog = Dog((0, -0.325 + 0.002 * wave(p, 0, 4), 0), -5)
    _looking_about(dog, p, -4)
    dog.tail(-32, p, 4, 18)
    for side, sign in SIDES:
        dog.leg(FORE, side, vec(0, 0.004, 0.24 + 0.012 * sign), -80, 0, -Y - Z)
        dog.leg(HIND, side, vec(0.06 * sign, 0.002, 0.13), -84, 0, vec(0.75 * sign, 0.5, 1))
    return dog


def sitting(p):
    dog = Dog((0, -0.305, 0.06), -44 + 0.4 * wave(p, 0, 12), 3)
    _looking_about(dog, p, -14)
    dog.tail(30, p, 10, 26)
    for side, sign in SIDES:
        dog.leg(FORE, side, vec(-0.008 * sign, 0, -0.005))
        dog.leg(HIND, side, vec(0.05 * sign, 0.002, 0.25), -84, 0, vec(0.5 * sign, 0.7, 1))
    return dog


def eating(p):
    raised = smoothstep(0.16, 0.06, abs(p - 0.75))
    dog = Dog((0, -0.012, -0.02), 13 - 4 * raised, 1, 1.5 * wave(p, 0, 6), bowl=True)
    dog.head(98 - 32 * raised + 3 * wave(p, 0, 8), 62 - 30 * raised, 5 * wave(p, 0, 2), 0, 8 + 7 * wave(p, 0.03, 8),
             -10 + 3 * wave(p, 0.05, 8))
    dog.tail(12, p, 6, 26)
    dog.stand()
    return dog


#: {name: (seconds, steps, pose at a phase)}
CLIPS = {
    "idle": (4.0, 72, idle),
    "lie": (5.0, 72, lying),
    "sit": (4.0, 80, sitting),
    "eat": (3.6, 64, eating),
    **{name: (gait.seconds, 32, gait.pose) for name, gait in (("walk", WALK), ("trot", TROT), ("run", RUN))},
}
