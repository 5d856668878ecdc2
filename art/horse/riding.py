"""What a rider or handler needs to know of the horse, in the horse's own space.

    for name, clip in CLIPS.items():        # clip.seconds, clip.steps, clip.person, clip.speed
        at = contact(name, phase)           # phase from 0 to 1
"""

from dataclasses import dataclass

import numpy as np

from common.space import vec

from .clips import CLIPS
from .posing import Horse
from .skeleton import SEAT, SIDES

HANDLER_PLACE = vec(0.72, 0, 0.72)  # leading: faces the way the horse does, the reins in the right hand
GROOM_PLACE = vec(0.76, 0, 0.58)  # grooming and washing: faces the horse's left side
GROOMED_SPOT = vec(0.225, 1.27, 0.58)  # the middle of the brush stroke: on the shoulder, clear of the saddle

# (height, half width) of the saddled horse under the rider's leg
BARREL = [(1.645, 0.0), (1.62, 0.10), (1.55, 0.17), (1.45, 0.235), (1.35, 0.28), (1.25, 0.305), (1.12, 0.30),
          (1.0, 0.25), (0.9, 0.13)]


@dataclass
class Contact:
    """Pairs are (left, right)."""

    seat: np.ndarray  # the deepest point of the saddle's surface
    seat_turn: np.ndarray  # 3x3
    forward_seat: float  # 0 sits upright, 1 is folded over a fence
    stirrups: tuple  # the top of each tread, under the ball of the foot
    bit_rings: tuple
    hands: tuple  # where the reins end; when led, both end in the handler's right hand


def contact(clip_name, phase):
    pose = Horse(CLIPS[clip_name].stance(phase))
    return Contact(pose.carry("spine2", SEAT), pose.turn["spine2"], pose.stance.forward_seat,
                   tuple(pose.stirrup(side) for side, _ in SIDES), tuple(pose.bit_ring(sign) for _, sign in SIDES),
                   tuple(pose.hand(sign) for _, sign in SIDES))
