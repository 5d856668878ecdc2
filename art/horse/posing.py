"""Turns a stance, which says what the horse is doing, into the place and turn of every joint."""

from dataclasses import dataclass, field

import numpy as np

from common.rig import Pose
from common.space import MIRROR, lerp, rotation, rotation_between, smoothstep, spline, unit, vec

from .skeleton import (BIT_RING, EYE_TURN, FORELEG, HIND_LEG, MANE, NECK, PARENT, REIN, REST, SIDES, STIRRUP_BAR,
                       STIRRUP_TREAD, TAIL, TOE)

LEGS = ("LH", "RH", "LF", "RF")
UPRIGHT_HAND = vec(0.085, 1.84, 0.46)
FORWARD_HAND = vec(0.115, 1.93, 0.69)
LEADING_HAND = vec(0.40, 1.22, 1.02)
TAIL_SPREADS = (0.0, 0.05, 0.22, 0.44, 0.56)  # how much each link swells in a full wind


@dataclass
class Foot:
    """Where a leg ends. Angles are pitches against the ground: positive tips the toe down and back."""

    fetlock: np.ndarray
    pastern: float = 0.0
    hoof: float = 0.0
    free: float = 0.0  # 0 bears weight on a straight knee, 1 lets the knee fold


@dataclass
class Stance:
    """Angles are degrees from standing square, with the signs of `rotation`."""

    shift: np.ndarray = field(default_factory=lambda: np.zeros(3))
    pitch: float = 0.0
    roll: float = 0.0
    tuck: float = 0.0  # rounds the loins and brings the quarters under
    bend: float = 0.0  # curves the whole body to the left
    hip_roll: float = 0.0
    neck: float = 0.0
    neck_turn: float = 0.0
    head: float = 0.0
    head_turn: float = 0.0
    head_roll: float = 0.0
    jaw: float = 0.0
    chew: float = 0.0
    ears: tuple = (0.0, 0.0)  # left, right: 0 pricked, 1 turned back
    blink: float = 0.0
    tail_lift: np.ndarray = field(default_factory=lambda: np.zeros(len(TAIL)))  # of each link, not summed
    tail_sway: np.ndarray = field(default_factory=lambda: np.zeros(len(TAIL)))
    tail_spread: float = 0.0  # 1 when the wind has fanned the hair right out
    mane: np.ndarray = field(default_factory=lambda: np.zeros(len(MANE)))  # lifted off the neck
    forelock: float = 0.0
    feet: dict = field(default_factory=dict)  # by leg; one left out stands square
    forward_seat: float = 0.0  # the rider: 0 sits upright, 1 is folded over a fence
    reins: str = "ridden"  # or "led", or "loose" on the neck


def leg_joints(leg):
    return [f"{name}.{leg[0]}" for name in (FORELEG if leg[1] == "F" else HIND_LEG)]


def planted(leg, forward=0.0, inward=0.0, heel=0.0, sink=0.0, rest=REST):
    """A foot on the ground, moved from its square place; `heel` rolls it over the toe, `sink` drops the fetlock."""
    fetlock, hoof = (rest[name] for name in leg_joints(leg)[-2:])
    to_toe = TOE * hoof[1] / -TOE[1]
    toe = hoof + to_toe + vec(-inward * np.sign(hoof[0]), 0, forward)
    pastern = heel - sink
    return Foot(toe - rotation(heel) @ to_toe + rotation(pastern) @ (fetlock - hoof), pastern, heel)


def _angle(v):
    """The pitch that swings a hanging bone to the direction of `v`."""
    return np.degrees(np.arctan2(-v[2], -v[1]))


def _two_bones(first, second, target, way):
    """Pitches of two bones, given at rest, that bring their end to `target`; `way` 1 puts the joint behind."""
    a, b = np.linalg.norm(first), np.linalg.norm(second)
    reach = np.clip(np.linalg.norm(target), abs(a - b) + 1e-6, a + b - 1e-9)
    at_root = np.degrees(np.arccos((a * a + reach * reach - b * b) / (2 * a * reach)))
    at_end = np.degrees(np.arccos((b * b + reach * reach - a * a) / (2 * b * reach)))
    return _angle(target) + way * at_root - _angle(first), _angle(target) - way * at_end - _angle(second)


def _foreleg_pitches(bones, target, free):
    scapula, arm, forearm, cannon = bones
    swing = _angle(target) - _angle(sum(bones))
    fold = free * max(0.0, 1 - np.linalg.norm(target) / np.linalg.norm(sum(bones)))
    blade = 0.42 * swing - 18 * fold
    from_shoulder = target - rotation(blade) @ scapula

    # A free leg keeps its elbow where the swing carries it and folds the knee instead.
    straight = np.linalg.norm(forearm + cannon)
    easy_elbow = rotation(0.75 * swing - 55 * fold) @ arm
    span = lerp(straight, min(straight, np.linalg.norm(from_shoulder - easy_elbow)), free)
    span = min(straight, max(span, np.linalg.norm(from_shoulder) - 0.97 * np.linalg.norm(arm)))
    upper, _ = _two_bones(arm, unit(forearm + cannon) * span, from_shoulder, 1)
    from_elbow = unit(from_shoulder - rotation(upper) @ arm) * span
    return (blade, upper, *_two_bones(forearm, cannon, from_elbow, -1))


def _hind_leg_pitches(bones, target, _free):
    # Stifle and hock fold together, so thigh and cannon act as one bone.
    thigh, gaskin, cannon = bones
    longest = 0.992 * (np.linalg.norm(thigh + cannon) + np.linalg.norm(gaskin))
    fold = max(0.0, 1 - np.linalg.norm(target) / np.linalg.norm(sum(bones)))
    lag = 30 * fold - 0.30 * (_angle(target) - _angle(sum(bones)))
    both, middle = _two_bones(rotation(lag) @ thigh + cannon, gaskin,
                              unit(target) * min(np.linalg.norm(target), longest), -1)
    return both + lag, middle, both


class Horse(Pose):

    def __init__(self, stance, rest=REST):
        super().__init__({name: (PARENT[name], place) for name, place in rest.items()})
        self.stance = stance
        self.place["reference"], self.turn["reference"] = np.zeros(3), np.eye(3)
        self._trunk()
        self._neck_and_head()
        self._hair()
        for leg in LEGS:
            self._leg(leg, stance.feet.get(leg) or planted(leg, rest=rest))
        for side, sign in SIDES:
            self.bend(f"stirrup.{side}", rotation(7 * stance.forward_seat - 0.6 * stance.pitch))
            self._rein(side, sign)

    def local(self, joint):
        """Translation, turn and scale against the parent."""
        parent = PARENT[joint]
        back, size = self.turn[parent].T, self.scale.get(parent, 1)
        return (back @ (self.place[joint] - self.place[parent]) / size, back @ self.turn[joint],
                np.full(3, self.scale.get(joint, 1) / size))

    def bit_ring(self, sign):
        return self.carry("head", BIT_RING * vec(sign, 1, 1))

    def stirrup(self, side):
        tread = STIRRUP_TREAD - STIRRUP_BAR
        joint = f"stirrup.{side}"
        return self.place[joint] + self.turn[joint] @ (tread if side == "L" else tread * MIRROR)

    def hand(self, sign):
        """Where the rein of that side ends."""
        stance, side = self.stance, vec(sign, 1, 1)
        if stance.reins == "led":
            return LEADING_HAND + vec(0, 0.5 * stance.shift[1], 0.012 * sign)
        if stance.reins == "loose":
            return self.carry("spine3", vec(0.07, 1.765, 0.425) * side)
        upright = self.carry("spine2", UPRIGHT_HAND * side + vec(0, 0, 0.003 * np.clip(stance.neck, -10, 20)))
        forward = FORWARD_HAND * side
        return lerp(upright, lerp(self.carry("spine3", forward), self.carry("neck", forward), 0.5), stance.forward_seat)

    def _trunk(self):
        s = self.stance
        body = rotation(roll=s.roll) @ rotation(s.pitch)
        self.bend("hips", body @ rotation(-s.tuck, -s.bend, s.hip_roll))
        for joint, local in (("spine1", rotation(-0.4 * s.tuck, -0.5 * s.bend, 0.5 * s.hip_roll)),
                             ("spine2", np.eye(3)), ("spine3", rotation(0.15 * s.tuck, 0.6 * s.bend))):
            self.aim(joint, body @ local)
        # The horse leans from its feet, and pitches about its middle.
        error = rotation(roll=0.6 * s.roll) @ self.rest["spine2"] + s.shift - self.place["spine2"]
        for joint in ("hips", "spine1", "spine2", "spine3"):
            self.place[joint] = self.place[joint] + error

    def _neck_and_head(self):
        s = self.stance
        # To reach the ground the neck loses its arch, lengthens, and sinks between the shoulders.
        reaching = float(smoothstep(25, 90, s.neck))
        shares = lerp(vec(0.68, 0.22, 0.10), vec(1.02, 0.06, -0.08), reaching)
        for joint, share, given in zip(NECK, shares, (vec(0, -0.09, 0.05), vec(0, 0.05, 0.04), vec(0, 0.03, 0.03))):
            self.bend(joint, rotation(share * s.neck, s.neck_turn / 3 + 0.7 * s.bend))
            self.place[joint] += self.turn[PARENT[joint]] @ given * reaching
        self.bend("head", rotation(s.head, s.head_turn + 0.6 * s.bend, s.head_roll - 0.5 * s.roll))
        self.bend("jaw", rotation(s.jaw, s.chew))
        for (side, sign), back in zip(SIDES, s.ears):
            self.bend(f"ear.{side}", rotation(-32 * back, 0, -10 * back * sign) @ rotation(yaw=95 * back * sign))
            closing, mirror = EYE_TURN @ rotation(roll=-58 * s.blink) @ EYE_TURN.T, np.diag([sign, 1, 1])
            self.bend(f"eyelid.{side}", mirror @ closing @ mirror)

    def _hair(self):
        s = self.stance
        self.bend("forelock1", rotation(-s.forelock))
        for side, sign in SIDES:
            for joint, lift, slope in zip(MANE, s.mane, (42, 33, 10)):
                crest = rotation(-slope)
                self.bend(f"{joint}.{side}", crest @ rotation(0.7 * lift, 0, 0.75 * lift * sign) @ crest.T)
        for joint, lift, sway, spread in zip(TAIL, s.tail_lift, s.tail_sway, TAIL_SPREADS):
            hanging = rotation(roll=sway) if joint != TAIL[0] else rotation(yaw=-sway)
            self.aim(joint, self.turn["hips"] @ rotation(lift) @ hanging)
            self.scale[joint] = 1 + spread * s.tail_spread

    def _leg(self, leg, foot):
        *upper, pastern, hoof = joints = leg_joints(leg)
        bones = np.diff([self.rest[name] for name in joints[:-1]], axis=0)
        self.bend(upper[0])
        target = self.turn[upper[0]].T @ (foot.fetlock - self.place[upper[0]])
        splay = rotation(roll=np.degrees(np.arctan2(target[0], -target[1])))
        plane = self.turn[upper[0]] @ splay
        solve = _foreleg_pitches if leg[1] == "F" else _hind_leg_pitches
        for joint, pitch in zip(upper, solve(bones, splay.T @ target, foot.free)):
            self.aim(joint, plane @ rotation(pitch))
        self.bend(pastern)

        # What the joints cannot reach, the top of the limb gives by sliding; a free foot just falls short.
        slide = (foot.fetlock - self.place[pastern]) * (1 - foot.free)
        for joint in (*upper, pastern):
            self.place[joint] = self.place[joint] + slide
        self.turn[pastern] = rotation(foot.pastern)
        self.aim(hoof, rotation(foot.hoof))

    def _rein(self, side, sign):
        bit, hand, mirror = self.bit_ring(sign), self.hand(sign), vec(sign, 1, 1)
        if self.stance.reins == "led":
            under_chin = self.carry("head", BIT_RING * mirror + vec(0, -0.09, -0.04))
            path = [bit, under_chin, lerp(under_chin, hand, 0.6) + vec(0, -0.11, 0), hand]
        elif self.stance.reins == "loose":
            beside_neck = self.carry("neck", vec(0.21, 1.54, 0.72) * mirror)
            path = [bit, lerp(bit, beside_neck, 0.5) + vec(0.02 * sign, -0.11, 0), beside_neck, hand]
        else:
            middle = lerp(bit, hand, 0.6) + vec(0, -0.03, 0)
            from_neck = self.turn["neck1"].T @ (middle - self.place["neck1"])
            middle += self.turn["neck1"] @ vec(sign * max(0.0, 0.15 - sign * from_neck[0]), 0, 0)
            path = [bit, middle, hand]
        points = spline(path, len(REIN))
        for name, point, tangent in zip(REIN, points, np.gradient(points, axis=0)):
            self.place[f"{name}.{side}"] = point
            self.turn[f"{name}.{side}"] = rotation_between((0, 0, -1), tangent)
