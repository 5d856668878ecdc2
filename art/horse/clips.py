"""Every clip of the horse. A rider or handler has a clip of the same name and length."""

from dataclasses import dataclass, replace
from functools import partial

from . import jumping, standing
from .gaits import CANTER, GALLOP, TROT, WALK


@dataclass(frozen=True)
class Clip:
    seconds: float
    steps: int  # between keys
    stance: callable  # phase (0 to 1) -> Stance
    person: str = "mounted"  # or "leading", "grooming", "washing", "absent"
    speed: float = 0.0  # of the ground, in metres a second


def _gait_clips(name, gait):
    return {name + suffix: Clip(gait.seconds, 50, partial(gait.stance, turn=turn), speed=gait.stride / gait.seconds)
            for suffix, turn in (("", 0), ("_left", 1), ("_right", -1))}


def _with_reins(reins, stance_at):
    return lambda phase: replace(stance_at(phase), reins=reins)


CLIPS = {
    "idle": Clip(8.0, 96, standing.idle),
    "stand": Clip(WALK.seconds, 1, standing.square),
    **_gait_clips("walk", WALK),
    **_gait_clips("trot", TROT),
    **_gait_clips("canter", CANTER),
    **_gait_clips("gallop", GALLOP),
    "jump": Clip(jumping.SECONDS, 100, jumping.jump),
    "leap": Clip(jumping.SECONDS, 100, jumping.leap),
    "rest": Clip(8.0, 128, standing.resting),
    "idle_loose": Clip(8.0, 96, _with_reins("loose", standing.idle), "absent"),
    "graze": Clip(8.0, 96, standing.grazing, "absent"),
    "eat": Clip(5.0, 64, standing.eating, "absent"),
    "led_idle": Clip(4.0, 96, _with_reins("led", standing.idle), "leading"),
    # Two strides of trot, to four steps of the handler.
    "led": Clip(2 * TROT.seconds, 100, _with_reins("led", lambda phase: TROT.stance(2 * phase % 1)), "leading",
                TROT.stride / TROT.seconds),
    "groomed": Clip(5.0, 64, standing.groomed, "grooming"),
    "washed": Clip(5.0, 96, standing.washed, "washing"),
}
