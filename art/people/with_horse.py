"""A person on or beside the horse, in the horse's own space and in step with its clips."""

import numpy as np

from common.rig import SIDES, bone_frame
from common.space import Y, lerp, rotation, vec, wave
from horse.riding import BARREL, CLIPS, GROOM_PLACE, GROOMED_SPOT, HANDLER_PLACE, contact

from . import on_foot
from .posing import SOLE_TO_ANKLE, Person

SEATED = vec(0, 0.108, -0.005)  # the pelvis, from the saddle's deepest point
FOLDED = vec(0, 0.172, -0.09)  # the same in the forward seat
LEG_CLEARANCE = 0.055  # of the knee joint from the horse's side
_HEIGHTS, _HALF_WIDTHS = np.array(BARREL[::-1]).T

#: (rise out of the saddle, rock of the trunk in degrees, beats in a stride)
MOTION = {"walk": (0.0, 1.8, 2), "trot": (0.062, 5.0, 1), "canter": (0.018, 4.5, 1), "gallop": (0.02, 2.0, 1)}


def _grip_with_leg(person, at, sign, tread):
    """Heel down in the stirrup, and the knee turned out just enough to lie around the horse."""
    side = "l" if sign > 0 else "r"
    foot = at.seat_turn @ rotation(-10 - 6 * at.forward_seat, -sign * 4)
    ankle = tread + foot @ SOLE_TO_ANKLE
    clearance = LEG_CLEARANCE + 0.035 * at.forward_seat  # a knee farther forward lies on the shoulder
    low, high = 0.0, 75.0
    for _ in range(9):
        opening = (low + high) / 2
        person.leg(sign, ankle, foot, at.seat_turn @ rotation(yaw=sign * opening) @ vec(0, 0.2, 1))
        x, y, _ = at.seat_turn.T @ (person.place[f"shin_{side}"] - at.seat)
        if sign * x < np.interp(y + _HEIGHTS[-1], _HEIGHTS, _HALF_WIDTHS) + clearance:
            low = opening
        else:
            high = opening


def _mounted(figure, clip, p):
    at = contact(clip, p)
    gait = clip.split("_")[0]
    rise, rock, beats = MOTION.get(gait, (0.0, 0.6, 3 if gait != "stand" else 0))
    inward = {"left": 1, "right": -1}.get(clip.split("_")[-1], 0)
    fold = at.forward_seat
    up = (1 - wave(p, 0.18, beats)) / 2

    # The rider follows the saddle's roll, but lets most of its pitch pass beneath.
    upright = bone_frame(-(0.3 * at.seat_turn @ Y + 0.7 * Y), at.seat_turn[:, 0])
    rearing = max(0.0, at.seat_turn[1, 2])  # the neck comes up to meet the rider, who stays over the stirrups
    pelvis = at.seat + at.seat_turn @ (lerp(SEATED, FOLDED + rearing * vec(0, 0.05, 0.1), fold)
                                       + rise * up * vec(0, 1, 0.75))
    lean = 2 + (63 - 25 * rearing) * fold + rock * (2 * up - 1) + 40 * rise
    person = Person(figure, pelvis, upright @ rotation(lean * 0.85, 3 * inward))
    person.back(lean * 0.15 - 2, 7 * inward)

    pace = min(1.0, CLIPS[clip].speed / 12) if gait in MOTION else float(gait in ("jump", "leap"))
    glance = 14 * np.sin(2 * np.pi * p) ** 3 if gait in ("idle", "rest") else 0
    flutter = 12 * np.sqrt(pace)
    person.look(rotation(2 + 9 * fold + 0.3 * rock * wave(p, 0.3, beats), 20 * inward + glance),
                3 + 18 * pace + 0.6 * flutter * (1 + wave(p, 0.75, beats)), 0.4 * flutter * wave(p, 0.2),
                (flutter * wave(p, 0.95, beats), 0.5 * flutter * wave(p, 0.4)))
    for (_, sign), tread, hand in zip(SIDES, at.stirrups, at.hands):
        _grip_with_leg(person, at, sign, tread)
        person.hold(sign, hand, upright @ vec(-sign * 0.3, -0.4 - 0.1 * fold, 1), upright @ vec(-sign * 0.45, 1, 0),
                    upright @ vec(sign * 0.5, -0.6, -0.7))
    return person


def _leading(figure, clip, p):
    person = on_foot.JOG.pose(figure, (2 * p + 0.25) % 1) if CLIPS[clip].speed else on_foot.idle(figure, p, -0.8)
    return on_foot.lead(person.moved(HANDLER_PLACE), np.mean(contact(clip, p).hands, axis=0))


def _tending(figure, p, tool):
    spot = rotation(yaw=90) @ (GROOMED_SPOT - GROOM_PLACE)
    return on_foot.tending(figure, p, spot, tool).moved(GROOM_PLACE, -90)


def pose(figure, clip, p):
    role = CLIPS[clip].person
    if role == "mounted":
        return _mounted(figure, clip, p)
    if role == "leading":
        return _leading(figure, clip, p)
    if role == "absent":
        return on_foot.idle(figure, p).moved(GROOM_PLACE, -45)
    return _tending(figure, p, "brush" if role == "grooming" else "sponge")
