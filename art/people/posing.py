"""A person's pose, built from the pelvis outward. Angles are degrees; `sign` is 1 on the left, -1 on the right."""

import numpy as np

from common.rig import SHRUNK, Pose, bone_frame
from common.space import X, Y, Z, rotation, unit, vec

from .figure import ANKLE, ARM_SPREAD, BALL_OF_FOOT, GRIP

TOOLS = ("brush", "sponge")
STOWED = (*TOOLS, "eyelids")
SOLE_TO_ANKLE = ANKLE - BALL_OF_FOOT * (1, 0, 1)  # from the ground under the ball of the foot
HEEL_TO_ANKLE = vec(0, ANKLE[1], 0.05)


def _side(sign):
    return "l" if sign > 0 else "r"


def _spread(sign):
    spread = ARM_SPREAD.as_matrix()
    return spread if sign > 0 else spread.T


class Person(Pose):
    def __init__(self, figure, pelvis, turn, tool=None):
        super().__init__(figure.skeleton())
        self.place["pelvis"], self.turn["pelvis"] = np.asarray(pelvis, float), turn
        self.scale = {name: 1.0 if name == tool else SHRUNK for name in STOWED}

    def back(self, pitch=0.0, yaw=0.0, roll=0.0):
        for joint in ("waist", "chest"):
            self.bend(joint, rotation(pitch / 2, yaw / 2, roll / 2))

    def look(self, turn, hair_lift=0.0, hair_sway=0.0, hair_tip=(0.0, 0.0)):
        """Turns the head in the model's space; long hair hangs from it, clear of the back."""
        chest = self.turn["chest"]
        self.aim("nape", bone_frame(-(chest @ Y + turn @ Y), chest @ X + turn @ X))
        self.aim("skull", turn)
        self.bend("eyelids")
        hanging = bone_frame(-(chest @ Y + 0.25 * turn @ Y), turn @ X)
        self.aim("tress", hanging @ rotation(hair_lift, 0, hair_sway))
        self.bend("tress_tip", rotation(hair_tip[0], 0, hair_tip[1]))

    def blink(self, phase, steps, *keys):
        """Shuts the eyes from each of these keys to the next, in a clip of `steps` steps."""
        if any(round(phase * steps) - key in (0, 1) for key in keys):
            self.scale["eyelids"] = 1.0

    def leg(self, sign, ankle, foot_turn, knee_toward=Z, toe_bend=0.0):
        s = _side(sign)
        self.reach(f"thigh_{s}", f"shin_{s}", f"foot_{s}", ankle, knee_toward, 1)
        self.aim(f"foot_{s}", foot_turn)
        self.bend(f"toe_{s}", rotation(-toe_bend))

    def stand(self, sign, x, z, toe_out=8.0, heel=0.0, knee_toward=None):
        """Puts the ball of a foot on the ground at (x, z), with the heel raised by `heel`."""
        turn = rotation(heel, sign * toe_out)
        ball = vec(x, BALL_OF_FOOT[1], z)
        self.leg(sign, ball + turn @ (ANKLE - BALL_OF_FOOT), turn,
                 rotation(yaw=sign * toe_out) @ Z if knee_toward is None else knee_toward, heel)

    def swing_arm(self, sign, forward=0.0, out=8.0, bend=12.0, inward=12.0, curl=0.3):
        """Lets an arm hang from the shoulder."""
        s = _side(sign)
        upper = self.turn["chest"] @ rotation(-forward) @ rotation(roll=sign * out) @ rotation(yaw=-sign * inward)
        lower = upper @ rotation(-bend)
        self.aim(f"arm_{s}", upper @ _spread(sign).T)
        self.aim(f"forearm_{s}", lower @ _spread(sign).T)
        self._hand(sign, lower @ rotation(roll=-sign * 6), curl)

    def hold(self, sign, point, fingers, thumb, elbow_toward, curl=1.0):
        """Puts the hollow of a hand at `point`, its fingers and thumb pointing as given."""
        s = _side(sign)
        turn = bone_frame(fingers, np.cross(thumb, fingers))
        wrist = point - turn @ (GRIP * (sign, 1, 1))
        self.reach(f"arm_{s}", f"forearm_{s}", f"hand_{s}", wrist, unit(elbow_toward), -1)
        # The forearm takes half of the hand's twist, which keeps the wrist from pinching.
        forearm = self.turn[f"forearm_{s}"] @ _spread(sign)
        self.aim(f"forearm_{s}", bone_frame(-forearm @ Y, forearm @ X + turn @ X) @ _spread(sign).T)
        self._hand(sign, turn, curl)

    def _hand(self, sign, turn, curl):
        s = _side(sign)
        self.aim(f"hand_{s}", turn @ _spread(sign).T)
        self.bend(f"fingers_{s}", rotation(roll=-sign * 78 * curl))
        self.bend(f"fingertips_{s}", rotation(roll=-sign * 88 * curl))
        if sign < 0:
            for tool in TOOLS:
                self.bend(tool)

    def moved(self, offset, yaw=0.0):
        turn = rotation(yaw=yaw)
        self.place = {joint: offset + turn @ at for joint, at in self.place.items()}
        self.turn = {joint: turn @ t for joint, t in self.turn.items()}
        return self
