"""One skeleton for every dog, and the body that a breed puts on it. Metres; +X is the dog's left."""

from dataclasses import dataclass

import numpy as np

from common.patch import ball, both, chain, ramp, rigid, stack, tube
from common.space import MIRROR, vec

HEAD = vec(0, 0.69, 0.365)  # the middle of the skull
EYE = vec(0.04, 0.023, 0.066)  # from HEAD
BOWL = vec(0, 0, 0.405)

_MIDDLE = {
    "croup": (None, (0, 0.46, -0.22)),
    "loin": ("croup", (0, 0.46, -0.06)),
    "withers": ("loin", (0, 0.45, 0.1)),
    "scruff": ("withers", (0, 0.49, 0.21)),
    "poll": ("scruff", (0, 0.66, 0.32)),
    "chin": ("poll", (0, 0.645, 0.39)),
    "wag1": ("croup", (0, 0.5, -0.3)),
    "wag2": ("wag1", (0, 0.52, -0.4)),
    "wag3": ("wag2", (0, 0.56, -0.49)),
    "bowl": (None, BOWL),
}
_LEFT = {
    "ear_l": ("poll", (0.066, 0.75, 0.35)),
    "shoulder_l": ("withers", (0.07, 0.47, 0.185)),
    "elbow_l": ("shoulder_l", (0.078, 0.28, 0.13)),
    "wrist_l": ("elbow_l", (0.072, 0.095, 0.165)),
    "forepaw_l": ("wrist_l", (0.072, 0.03, 0.175)),
    "haunch_l": ("croup", (0.068, 0.45, -0.235)),
    "stifle_l": ("haunch_l", (0.082, 0.285, -0.165)),
    "hock_l": ("stifle_l", (0.08, 0.145, -0.295)),
    "hindpaw_l": ("hock_l", (0.08, 0.03, -0.28)),
}
_RIGHT = {name[:-1] + "r": (parent.replace("_l", "_r"), at * MIRROR) for name, (parent, at) in _LEFT.items()}
SKELETON = {name: (parent, np.array(at, float)) for name, (parent, at) in {**_MIDDLE, **_LEFT, **_RIGHT}.items()}


@dataclass(frozen=True)
class Build:
    fur: float  # 0 is a smooth coat, 1 a deep ruff and a plumed tail
    head: float  # size
    muzzle: float  # width
    stout: float = 0.0  # 1 is a deep body on thick legs, which makes them look short
    ear_drop: float = 0.0  # length of a hanging ear; 0 pricks them


def _y(p):
    return p[..., 1]


def _z(p):
    return p[..., 2]


def _trunk(build):
    ruff = 0.02 * build.fur
    rows = [(.46, -.335, 0, 0), (.458, -.315, .055, .055), (.45, -.24, .093, .09),
            (.448, -.11, .088 + ruff / 2, .085 + ruff / 2),
            (.418, .02, .108 + ruff / 2, .12 + ruff / 2), (.42, .13, .112 + ruff / 2, .138),
            (.47, .215, .1 + ruff, .125 + ruff),
            (.56, .275, .078 + ruff, .088 + ruff * 1.3), (.65, .325, .068 + ruff / 2, .07 + ruff / 2),
            (.71, .35, .04, .04)]
    bellies = build.stout * np.array([0, .012, .026, .046, .04, .036, .026, .01, 0, 0])
    rows = [(y - belly, z, wide + 0.5 * belly, deep + belly) for (y, z, wide, deep), belly in zip(rows, bellies)]
    bind = chain(lambda p: _z(p) + 0.9 * np.clip(_y(p) - 0.48, 0, None) * ramp(_z(p), 0.05, 0.2), "croup",
                 ("loin", -0.2, -0.04), ("withers", -0.02, 0.12), ("scruff", 0.2, 0.38), ("poll", 0.42, 0.52))
    return tube("coat", [(0, y, z, deep, wide) for y, z, wide, deep in rows], 12, bind, (1, 0, 0), texels=(224, 256),
                fineness=0.3)


def _head(build):
    wide = build.muzzle
    rows = [(0, -.085, 0, 0), (0, -.068, .05, .05), (.002, -.02, .08, .078), (.002, .03, .078, .075),
            (-.006, .066, .06, .058),
            (-.023, .086, .047 * wide, .039), (-.027, .125, .042 * wide, .034), (-.027, .15, .033 * wide, .028),
            (-.026, .162, 0, 0)]
    poll, chin = rigid("poll"), rigid("chin")
    patches = [
        tube("skull", [(0, *row) for row in rows],
             14, poll, (0, 1, 0), 2.2, texels=(288, 256), fineness=(0.62, 0.62, 1.4)),
        tube("jaw", [(0, -.048, .01, .048, .03), (0, -.06, .075, .037 * wide, .022),
                     (0, -.06, .125, .028 * wide, .016), (0, -.058, .14, 0, 0)],
             6, chin, (0, 1, 0), levels=(0, 1), texels=(64, 64), fineness=0.4),
        tube("tongue", [(0, -.045, .07, .016, .004), (0, -.043, .122, .019, .005), (0, -.052, .143, .019, .005),
                        (0, -.068, .149, .009, .002)], 4, chin, (0, 1, 0.4), levels=(0,), fineness=0.4),
        ball("nose", (0, -.008, .152), (.024, .017, .017), 8, poll, levels=(0, 1), fineness=0.8),
    ]
    if build.ear_drop:
        drop = build.ear_drop
        ear = tube("ear", [(.04, .058, -.014, .02, .008), (.074, .054, -.012, .03, .012),
                           (.094, .056 - drop * .4, -.004, .045, .013),
                           (.094, .056 - drop * .85, .006, .038, .011), (.088, .056 - drop, .01, .012, .003)], 6,
                   chain(lambda p: p[..., 0] - _y(p), "poll", ("ear_l", -0.69, -0.63)), (1, 0.5, 0.15), texels=(64, 64),
                   fineness=(0.38, 0.38, 0.75))
    else:
        ear = tube("ear", [(.046, .036, -.018, .032, .018), (.064, .076, -.018, .038, .014),
                           (.078, .104, -.004, .028, .009), (.092, .098, .032, .002, .002)], 6,
                   chain(_y, "poll", ("ear_l", 0.74, 0.8)), (0.35, -0.8, 1), texels=(64, 64), fineness=0.5)
    return [patch.warped(lambda p: HEAD + p * build.head)
            for patch in patches] + both(ear.warped(lambda p: HEAD + p * build.head))


def _leg(name, build, rows, bind):
    """Rows are (y, x, half width, middle z, half depth), from the sole up."""
    bone = 0.003 + 0.009 * build.stout
    rings = [(y, x, wide + bone, z + deep + bone, z - deep - bone) for y, x, wide, z, deep in rows]
    return stack(name, rings, 8, bind, texels=(96, 160), fineness=0.31)


def _legs(build):
    fur = 0.005 * build.fur
    fore = _leg("foreleg", build,
                [(0, .072, .01, .19, .01), (.003, .072, .034, .192, .046), (.028, .072, .035, .19, .045),
                 (.06, .072, .025, .171, .027), (.1, .072, .026, .165, .028), (.2, .075, .03, .15, .034 + fur),
                 (.29, .076, .038, .145, .05 + fur), (.38, .072, .046 + fur, .16, .07), (.47, .052, .04, .17, .06),
                 (.51, .03, .01, .17, .02)],
                chain(_y, "withers", ("shoulder_l", .5, .36), ("elbow_l", .32, .24), ("wrist_l", .125, .075),
                      ("forepaw_l", .06, .03)))
    hind = _leg("hind_leg", build,
                [(0, .08, .01, -.265, .01), (.003, .08, .033, -.263, .045), (.028, .08, .034, -.265, .044),
                 (.06, .08, .024, -.284, .026), (.145, .08, .025, -.294, .031), (.21, .081, .029, -.25, .04 + fur),
                 (.29, .08, .041, -.215, .068 + fur), (.38, .07, .052 + fur, -.225, .092 + fur),
                 (.47, .048, .046, -.232, .075), (.51, .025, .01, -.23, .02)],
                chain(_y, "croup", ("haunch_l", .5, .36), ("stifle_l", .33, .24), ("hock_l", .18, .115),
                      ("hindpaw_l", .06, .03)))
    return both(fore, hind)


def _tail(build):
    plume = 0.036 * build.fur + 0.004
    rows = [(.485, -.28, .028), (.5, -.34, .022 + plume * .3), (.52, -.41, .02 + plume), (.56, -.49, .016 + plume),
            (.61, -.545, .011 + plume * .5), (.655, -.57, .001)]
    return tube("tail", [(0, y, z, r, r * (1 - 0.3 * build.fur)) for y, z, r in rows], 6,
                chain(_z, "croup", ("wag1", -.28, -.34), ("wag2", -.37, -.44), ("wag3", -.46, -.52)), (1, 0, 0),
                texels=(64, 96), fineness=0.4)


def _bowl():
    rows = [(y, 0, r, BOWL[2] + r, BOWL[2] - r) for y, r in ((0, .125), (.07, .1), (.07, .088), (.05, .082), (.062, 0))]
    return stack("bowl", rows, 8, rigid("bowl"), levels=(0, 1), texels=(64, 64), fineness=0.4)


def patches(build):
    """The trunk comes first."""
    return [_trunk(build), *_head(build), *_legs(build), _tail(build), _bowl()]
