"""The measurements and the skeleton of the man and the woman. Metres; +X is the figure's left."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

HEAD_CENTRE = np.array([0, 1.622, 0.012])
HIP = np.array([0.088, 0.915, 0.0])
KNEE = np.array([0.098, 0.50, 0.012])
ANKLE = np.array([0.102, 0.09, -0.012])
BALL_OF_FOOT = np.array([0.102, 0.025, 0.105])
UPPER_ARM, FOREARM, PALM, FINGER = 0.28, 0.25, 0.088, 0.036
ARM_SPREAD = Rotation.from_euler("z", 24, degrees=True)  # the arms are modelled hanging, then spread by this
GRIP = np.array([-0.028, -0.085, 0.0])  # the middle of the left fist, from the wrist of a hanging arm


@dataclass(frozen=True)
class Figure:
    female: bool

    def pick(self, man, woman):
        return woman if self.female else man

    @property
    def name(self):
        return self.pick("man", "woman")

    @property
    def shoulder(self):
        return np.array([self.pick(0.176, 0.15), self.pick(1.372, 1.374), -0.008])

    def on_arm(self, points):
        """Places points given from the shoulder of a hanging left arm."""
        return self.shoulder + np.asarray(points, float) @ ARM_SPREAD.as_matrix().T

    def down_arm(self, points):
        """How far points lie along the left arm from the shoulder."""
        return (points - self.shoulder) @ ARM_SPREAD.apply([0, -1, 0])

    def skeleton(self):
        """{joint: (parent, position at rest)}, parents first. No joint is rotated at rest."""
        wrist = UPPER_ARM + FOREARM
        joints = {
            "pelvis": (None, (0, 0.95, 0)),
            "waist": ("pelvis", (0, 1.06, -0.005)),
            "chest": ("waist", (0, 1.22, -0.01)),
            "nape": ("chest", (0, 1.45, -0.015)),
            "skull": ("nape", (0, 1.535, -0.005)),
            "eyelids": ("skull", HEAD_CENTRE),
            "tress": ("skull", (0, 1.60, -0.135)),
            "tress_tip": ("tress", (0, 1.46, -0.165)),
        }
        left = {
            "arm_l": ("chest", self.shoulder),
            "forearm_l": ("arm_l", self.on_arm((0, -UPPER_ARM, 0))),
            "hand_l": ("forearm_l", self.on_arm((0, -wrist, 0))),
            "fingers_l": ("hand_l", self.on_arm((0, -wrist - PALM, 0))),
            "fingertips_l": ("fingers_l", self.on_arm((0, -wrist - PALM - FINGER, 0))),
            "thigh_l": ("pelvis", HIP),
            "shin_l": ("thigh_l", KNEE),
            "foot_l": ("shin_l", ANKLE),
            "toe_l": ("foot_l", BALL_OF_FOOT),
        }
        right = lambda name: name[:-1] + "r" if name.endswith("_l") else name
        joints.update(left)
        joints.update({right(n): (right(parent), np.array(at) * (-1, 1, 1)) for n, (parent, at) in left.items()})
        for tool in ("brush", "sponge"):
            joints[tool] = ("hand_r", self.on_arm((0, -wrist - 0.06, 0)) * (-1, 1, 1))
        return {name: (parent, np.array(at, float)) for name, (parent, at) in joints.items()}


MAN, WOMAN = Figure(False), Figure(True)
