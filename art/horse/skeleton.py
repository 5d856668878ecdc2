"""The joints of a 1.65 m sport horse standing square. At rest no joint is turned."""

import numpy as np

from common.space import MIRROR, rotation, vec

SIDES = (("L", 1.0), ("R", -1.0))
NECK = ("neck", "neck1", "neck2")
TAIL = ("tail1", "tail2", "tail3", "tail4", "tail5")
MANE = ("mane1", "mane2", "mane3")
FORELEG = ("scapula", "arm", "forearm", "fore_cannon", "fore_pastern", "fore_hoof")
HIND_LEG = ("thigh", "gaskin", "hind_cannon", "hind_pastern", "hind_hoof")
REIN = ("rein1", "rein2", "rein3", "rein4", "rein5")

HEAD_ORIGIN = vec(0, 2.085, 1.215)  # the poll
HEAD_ALONG = vec(0, -np.sin(np.radians(50)), np.cos(np.radians(50)))  # from poll to muzzle
HEAD_OUT = vec(0, HEAD_ALONG[2], -HEAD_ALONG[1])  # out of the forehead


def on_head(along, out, side=0.0):
    """A point given in the head's own frame."""
    return HEAD_ORIGIN + along * HEAD_ALONG + out * HEAD_OUT + vec(side, 0, 0)


EYE = on_head(0.200, -0.028, 0.076)
EYE_TURN = rotation(20, -20)  # the left eye looks along its x, and its corners lie on its z
BIT_RING = on_head(0.505, -0.102, 0.062)
SEAT = vec(0, 1.645, 0.08)  # the deepest point of the saddle's seat
STIRRUP_BAR = vec(0.15, 1.56, 0.25)
STIRRUP_TREAD = vec(0.365, 1.035, 0.23)
TOE = vec(0, -0.06, 0.085)  # from a hoof's joint

# name, parent, place
CENTRE_JOINTS = [
    ("reference", None, (0, 0, 0)),
    ("hips", "reference", (0, 1.46, -0.42)),
    ("spine1", "hips", (0, 1.42, -0.30)),
    ("spine2", "spine1", (0, 1.38, 0.0)),
    ("spine3", "spine2", (0, 1.36, 0.40)),
    ("neck", "spine3", (0, 1.42, 0.62)),
    ("neck1", "neck", (0, 1.68, 0.84)),
    ("neck2", "neck1", (0, 1.89, 1.02)),
    ("head", "neck2", (0, 1.99, 1.18)),
    ("jaw", "head", on_head(0.20, -0.12)),
    ("forelock1", "head", on_head(0.0, 0.03)),
    ("tail1", "hips", (0, 1.55, -0.76)),
    ("tail2", "tail1", (0, 1.49, -0.90)),
    ("tail3", "tail2", (0, 1.30, -0.99)),
    ("tail4", "tail3", (0, 1.04, -1.01)),
    ("tail5", "tail4", (0, 0.78, -1.015)),
]
LEFT_JOINTS = [
    ("ear", "head", on_head(0.035, -0.024, 0.054)),
    ("eyelid", "head", EYE),
    ("mane1", "neck", (0.01, 1.82, 0.60)),
    ("mane2", "neck1", (0.01, 2.00, 0.82)),
    ("mane3", "neck2", (0.01, 2.09, 1.04)),
    ("scapula", "spine3", (0.14, 1.52, 0.46)),
    ("arm", "scapula", (0.14, 1.22, 0.72)),
    ("forearm", "arm", (0.14, 0.96, 0.51)),
    ("fore_cannon", "forearm", (0.14, 0.49, 0.535)),
    ("fore_pastern", "fore_cannon", (0.14, 0.165, 0.53)),
    ("fore_hoof", "fore_pastern", (0.14, 0.06, 0.582)),
    ("thigh", "hips", (0.15, 1.36, -0.57)),
    ("gaskin", "thigh", (0.15, 1.02, -0.38)),
    ("hind_cannon", "gaskin", (0.15, 0.57, -0.735)),
    ("hind_pastern", "hind_cannon", (0.15, 0.175, -0.745)),
    ("hind_hoof", "hind_pastern", (0.15, 0.06, -0.697)),
    ("stirrup", "spine2", STIRRUP_BAR),
    # A rein is modelled straight, and bent by its joints in every clip.
    *((name, "reference", (0.2, 1.8, 1.4 - 0.25 * i)) for i, name in enumerate(REIN)),
]


def _all_joints():
    joints = [(name, parent, vec(*place)) for name, parent, place in CENTRE_JOINTS]
    paired = {name for name, _, _ in LEFT_JOINTS}
    for side, sign in SIDES:
        joints += [(f"{name}.{side}", f"{parent}.{side}" if parent in paired else parent,
                    vec(*place) * (1 if sign > 0 else MIRROR)) for name, parent, place in LEFT_JOINTS]
    return joints


NAMES = [name for name, _, _ in _all_joints()]
INDEX = {name: i for i, name in enumerate(NAMES)}
PARENT = {name: parent for name, parent, _ in _all_joints()}
REST = {name: place for name, _, place in _all_joints()}
