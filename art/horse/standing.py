"""What a horse does while it stays in one place. Each takes a phase and loops."""

import numpy as np

from common.space import keyed, smoothstep, vec, wave

from .posing import LEGS, Stance, planted
from .skeleton import REST, TAIL

AT_EASE = {"LH": -0.09, "RH": 0.09, "LF": 0.04, "RF": -0.05}  # a horse seldom stands quite square


def pulse(p, middle, width):
    """Rises from 0 to 1 at `middle` and is 0 again `width` to either side."""
    return smoothstep(width, 0, np.abs(p - middle))


def held(p, start, end, ease=0.04):
    return smoothstep(start - ease, start, p) * smoothstep(end + ease, end, p)


def alive(p, breaths, swishes=(), blinks=(), feet=AT_EASE, rest=REST):
    """Breath, a slow shift of weight, blinking and the tail after flies."""
    links = np.arange(len(TAIL))
    stance = Stance(shift=vec(0.008 * wave(p, 0.2), -0.008 + 0.003 * wave(p, 0, breaths), 0.008 * wave(p, 0.55)),
                    blink=sum(pulse(p, at, 0.03) for at in blinks))
    stance.feet = {leg: planted(leg, feet[leg], rest=rest) for leg in LEGS}
    stance.tail_sway = 0.8 * links * wave(p, 0.04 * links, 2)
    for at in swishes:
        late = p - 0.012 * links
        stance.tail_sway += (14 + 8 * links) * pulse(late, at, 0.14) * np.sin(2 * np.pi * (late - at) / 0.17)
        stance.tail_lift += 12 * pulse(late, at, 0.14)
    return stance


def square(_p):
    return Stance()


def idle(p, rest=REST):
    stance = alive(p, 3, swishes=(0.62,), blinks=(0.125, 0.5, 0.8125), rest=rest)
    stance.neck = 2 + keyed(p, (0, 0), (0.2, -3), (0.42, -2), (0.6, 4), (0.8, 2), (1, 0))
    stance.neck_turn = keyed(p, (0, 0), (0.08, 0), (0.22, 11), (0.38, 12), (0.55, -2), (0.7, -8), (0.85, -7), (1, 0))
    stance.head_turn = 0.6 * stance.neck_turn
    stance.head = keyed(p, (0, 0), (0.2, -4), (0.4, -3), (0.56, 4), (0.66, 0), (1, 0))
    stance.ears = (0.8 * held(p, 0.52, 0.66), 0.7 * held(p, 0.58, 0.84) + 0.4 * pulse(p, 0.1, 0.04))
    return stance


def resting(p):
    """Dozes on three legs, then shakes its head."""
    stance = alive(p, 3, swishes=(0.3,), blinks=(0.1875, 0.875))
    stance.feet["RH"] = planted("RH", 0.10, heel=48)
    shake = pulse(p, 0.68, 0.1) * np.sin(2 * np.pi * (p - 0.68) / 0.07)
    stance.hip_roll, stance.neck, stance.head = 4, 13 + 2 * wave(p, 0.4), -7
    stance.head_roll, stance.neck_turn = 13 * shake, 4 * shake
    stance.mane += 14 * pulse(p, 0.69, 0.1) * (1 + 0.6 * shake)
    stance.ears = (0.55 + 0.2 * wave(p, 0, 2), 0.6)
    stance.blink = max(stance.blink, 0.3)
    return stance


def _chewing(stance, p, times):
    stance.jaw, stance.chew = 1.6 + 1.6 * wave(p, 0, times), 1.3 * wave(p, 0.25 / times, times)
    stance.reins = "loose"
    return stance


def grazing(p):
    stance = alive(p, 3, (0.25, 0.72), (0.4375,), {"LH": 0.12, "RH": -0.08, "LF": 0.22, "RF": -0.20})
    tug = sum(pulse(p, at, 0.035) for at in (0.1, 0.22, 0.5, 0.62, 0.86))
    stance.shift += vec(0, -0.05, 0.02)
    stance.pitch, stance.neck, stance.head = 5, 83 - 1.5 * tug, -66 + 5 * tug
    stance.neck_turn, stance.head_roll = 7 * wave(p, 0.1), 4 * tug
    stance.ears = (0.5 + 0.4 * held(p, 0.3, 0.5), 0.5 - 0.4 * held(p, 0.6, 0.8))
    return _chewing(stance, p, 11)


def eating(p):
    """From a trough whose feed lies 0.7 m up and 1.6 m ahead."""
    stance = alive(p, 2, swishes=(0.3,), blinks=(0.625,))
    raised = held(p, 0.62, 0.8, 0.16)
    stance.pitch, stance.neck, stance.head = 1.5, 56 - 20 * raised + 1.2 * wave(p, 0, 5), -42 + 14 * raised
    stance.shift[1] -= 0.012
    stance.ears = (0.35 * (1 - raised), 0.5 * (1 - raised))
    return _chewing(stance, p, 8)


def groomed(p):
    """Leans into the brush on its left side with half-closed eyes, and looks round at the groom."""
    stance = alive(p, 2, swishes=(0.2,), blinks=(0.5,))
    looking = held(p, 0.5, 0.7, 0.22)
    stance.neck, stance.neck_turn, stance.head_turn = 12 + 2 * wave(p, 0, 2), 4 + 20 * looking, 12 * looking
    stance.head, stance.head_roll = -10, -6 * looking
    stance.ears, stance.blink, stance.reins = (0.75, 0.45), max(stance.blink, 0.35), "loose"
    return stance


def washed(p):
    """Holds its head up out of the spray, then shakes the water off."""
    stance = alive(p, 2, swishes=(0.22, 0.76), blinks=(0.25,))
    shaking = pulse(p, 0.72, 0.17)
    shake = shaking * np.sin(2 * np.pi * p / 0.085)
    stance.neck, stance.head = -4 + 22 * shaking, -6 - 10 * shaking
    stance.head_roll, stance.neck_turn, stance.roll = 20 * shake, 6 * shake, 1.2 * shake
    stance.mane += 24 * shaking + 16 * shake
    stance.forelock = 18 * shaking
    stance.ears, stance.blink, stance.reins = (0.8, 0.7), max(stance.blink, shaking), "loose"
    return stance
