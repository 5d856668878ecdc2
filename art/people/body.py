"""The clothed body: a shirt with rolled sleeves for every day, a jacket and gloves for competing."""

from dataclasses import replace

import numpy as np

from common.patch import Patch, ball, both, chain, ramp, rigid, stack, tube
from common.space import Z, lerp, unit

from .figure import ANKLE, FINGER, FOREARM, KNEE, PALM, UPPER_ARM

WRIST = UPPER_ARM + FOREARM
BOOT_TOP = 0.435
BELT = 1.015


def _height(p):
    return p[..., 1]


def _trunk_weights(p):
    weights = chain(_height, "pelvis", ("waist", 1.0, 1.12), ("chest", 1.13, 1.28))(p)
    hem = 0.5 * ramp(p[..., 1], 0.99, 0.87) * ramp(p[..., 2], -0.07, 0.05)  # a jacket's skirts ride up on the thighs
    left = ramp(p[..., 0], -0.03, 0.03)
    return {**{j: w * (1 - hem) for j, w in weights.items()}, "thigh_l": hem * left, "thigh_r": hem * (1 - left)}


def _trunk(figure, jacket):
    upper = figure.pick(
        [(1.09, 0, .148, .104, -.095), (1.2, 0, .162, .116, -.104), (1.3, 0, .177, .12, -.112),
         (1.365, 0, .192, .1, -.106),
         (1.408, 0, .178, .074, -.09), (1.45, 0, .095, .052, -.072), (1.468, 0, .05, .035, -.06)],
        [(1.09, 0, .116, .083, -.076), (1.17, 0, .124, .094, -.08), (1.235, 0, .139, .128, -.088),
         (1.285, 0, .146, .132, -.093), (1.372, 0, .164, .083, -.09), (1.408, 0, .158, .06, -.075),
         (1.444, 0, .082, .042, -.062), (1.46, 0, .04, .03, -.05)])
    if jacket:
        lower = figure.pick([(.915, 0, .15, .09, -.1), (.905, 0, .19, .12, -.144), (1.0, 0, .17, .116, -.126)],
                            [(.925, 0, .15, .08, -.1), (.915, 0, .196, .11, -.15), (1.0, 0, .166, .104, -.124)])
    else:
        lower = figure.pick([(1.01, 0, .135, .09, -.085), (1.045, 0, .151, .106, -.098)],
                            [(1.01, 0, .115, .078, -.072), (1.05, 0, .126, .089, -.083)])
    return stack("trunk", lower + upper, 16, _trunk_weights, 2.4, texels=(368, 256), fineness=0.8)


def _collar(figure, gap):
    """A turned-down collar, open by `gap` degrees either side of the throat."""
    girth = figure.pick(0.055, 0.045)

    def surface(u, v):
        angle = np.radians(gap + (360 - 2 * gap) * u)
        front = ramp(np.cos(angle), -0.2, 1)
        radius = girth + np.interp(v, [0, 0.3, 1], [-0.006, 0.007, 0.028]) + front * 0.021 * v
        y = figure.pick(1.492, 1.482) - 0.02 * front + np.interp(v, [0, 0.3, 1],
                                                                 [-0.012, 0, -0.034]) - 0.004 * front * v
        return np.stack([radius * np.sin(angle), y, -0.01 + radius * np.cos(angle) * 1.06], -1)
    return Patch("collar", surface, 12, rigid("chest"), levels=(0, 1), creases=np.array([0.3]))


def _arm_weights(figure):
    return chain(figure.down_arm, "arm_l", ("forearm_l", UPPER_ARM - 0.05, UPPER_ARM + 0.05),
                 ("hand_l", WRIST - 0.03, WRIST + 0.015), ("fingers_l", WRIST + PALM - 0.014, WRIST + PALM + 0.008),
                 ("fingertips_l", WRIST + PALM + FINGER - 0.01, WRIST + PALM + FINGER + 0.01))


def _limb(figure, name, profile, columns=10, **options):
    """Part of the left arm from (distance below the shoulder, radius) pairs."""
    girth = figure.pick(1.0, 0.85)
    rows = [(-down, 0, r * girth, r * girth * 1.05, -r * girth * 1.05) for down, r in profile]
    return stack(name, rows, columns, _arm_weights(figure), fineness=0.52, **options).warped(figure.on_arm)


def _sleeve(figure, long):
    top = [(-.036, 0), (-.029, .03), (-.002, .053), (.055, .06), (.16, .055), (.27, .048)]
    end = ([(.36, .047), (.5, .036), (.505, .02)] if long else
           [(.305, .047), (.31, .054), (.345, .053), (.35, .03)])
    sleeve = _limb(figure, "sleeve", top + end, texels=(144, 192))

    # Its head is drawn in along the shoulder and stays there, so that arm and trunk make one line.
    head = lambda p: ramp(figure.down_arm(p), 0.045, -0.04)
    drawn_in = sleeve.warped(lambda p: p + head(p)[..., None] ** 2 * np.array([-0.035, 0.012, 0]))

    def bind(p):
        fixed = 0.85 * head(p)
        return {"chest": fixed, **{joint: w * (1 - fixed) for joint, w in sleeve.bind(p).items()}}
    return replace(drawn_in, bind=bind)


def _hand(figure):
    size = figure.pick(1.0, 0.88)
    bind = _arm_weights(figure)
    knuckles = -WRIST - PALM
    palm_rows = [(-WRIST + .03, 0, .02, .026, -.026), (-WRIST, 0, .019, .027, -.027),
                 (-WRIST - .035, -.002, .02, .042, -.039),
                 (knuckles + .004, 0, .015, .044, -.043)]
    patches = [stack("palm", palm_rows + [(knuckles - .01, 0, .004, .036, -.036)], 8, bind, 2.6, levels=(0,),
                     fineness=0.5),
               stack("mitten", palm_rows + [(knuckles - .04, 0, .012, .04, -.04),
                                            (knuckles - .075, 0, .002, .02, -.02)], 8,
                     bind, levels=(1, 2), fineness=0.7)]
    for z, length in ((.032, .074), (.011, .081), (-.011, .075), (-.031, .06)):
        rows = [(knuckles + .01, 0, .013, z + .012, z - .012),
                (knuckles - length + .01, 0, .0105, z + .0105, z - .0105),
                (knuckles - length, 0, 0, z, z)]
        patches.append(stack("finger", rows, 4, bind, 3.0, levels=(0,), fineness=0.45))
    patches.append(tube("finger", [(-.006, -WRIST - .015, .016, .016, .016), (-.02, -WRIST - .05, .045, .014, .014),
                                   (-.03, -WRIST - .088, .05, .011, .011), (-.032, -WRIST - .098, .049, 0, 0)], 5,
                        rigid("hand_l"), (1, 0, 0), levels=(0,), fineness=0.5))
    return [patch.warped(lambda p: figure.on_arm(p * (size, 1, size))) for patch in patches]


def _leg(figure, top=1.035):
    """One leg of the breeches with its half of the seat; the halves meet in the middle seam."""
    rows = [(BOOT_TOP - .02, KNEE[0], .048, .056, -.05), (.5, KNEE[0], .059, .074, -.054)] + figure.pick(
        [(.58, .097, .066, .08, -.062), (.72, .094, .079, .092, -.078), (.82, .088, .086, .098, -.098),
         (.89, .06, .113, .102, -.122), (.96, .03, .134, .104, -.116), (1.035, .005, .146, .104, -.097)],
        [(.58, .097, .064, .077, -.059), (.72, .095, .078, .088, -.077), (.82, .091, .088, .092, -.1),
         (.89, .064, .116, .094, -.128), (.96, .032, .134, .094, -.118), (1.035, .005, .128, .089, -.086)])

    rows = [row for row in rows if row[0] <= top]

    def bind(p):
        # The seat stays with the pelvis lower down than the lap does, so that it keeps its shape in the saddle.
        height = lambda q: q[..., 1] + 0.045 * ramp(q[..., 2], 0.02, -0.09) + 0.05 * ramp(q[..., 0], 0.05, 0)
        return chain(height, "pelvis", ("thigh_l", 1.0, 0.84), ("shin_l", 0.56, 0.45))(p)
    halved = lambda p: np.concatenate([np.maximum(p[..., :1], -0.002), p[..., 1:]], -1)
    return stack("breeches", rows, 12, bind, 2.15, texels=(192, 256), fineness=0.5).warped(halved)


def close_middle_seam(leg):
    """Lets the light run smoothly from one half of the breeches to the other."""
    x, y, z = leg.points.T
    near = (ramp(np.abs(x), 0.05, 0.005) * ramp(y, 0.76, 0.86))[:, None]
    leg.normals = unit(lerp(leg.normals, np.sign(z + 0.005)[:, None] * Z, near))


def _boot(figure):
    x, slim = ANKLE[0], figure.pick(1.0, 0.93)
    shaft = stack("boot", [(.05, x, .037, .04, -.058), (.12, x, .036, .034, -.05), (.19, x, .039, .036, -.054),
                           (.33, x - .002, .056, .056, -.068), (BOOT_TOP, x - .004, .055, .064, -.058),
                           (BOOT_TOP + .002, x - .004, .04, .05, -.044)], 10,
                  chain(_height, "foot_l", ("shin_l", 0.07, 0.15)), texels=(96, 128), fineness=0.45)
    rows = [(-.074, .035, 0, 0), (-.066, .044, .03, .044), (-.02, .055, .04, .055), (.04, .05, .043, .05),
            (.105, .031, .046, .031), (.165, .025, .034, .025), (.188, .02, 0, 0)]
    foot = tube("shoe", [(x, y, z, w, h) for z, y, w, h in rows], 8,
                chain(lambda p: p[..., 2], "foot_l", ("toe_l", 0.07, 0.14)), (0, 1, 0), 2.8, texels=(96, 96),
                fineness=0.45)
    on_ground = lambda p: np.maximum(p, (-9, 0, -9))
    slimmed = lambda p: (p - (x, 0, 0)) * (slim, 1, slim) + (x, 0, 0)
    return [shaft.warped(lambda p: (p - (x, 0, 0)) * (slim * 0.5 + 0.5, 1, 1) + (x, 0, 0)),
            foot.warped(on_ground).warped(slimmed)]


def _tools(figure):
    """A body brush and a sponge in the right hand; the clips that need neither shrink them away."""
    middle = -WRIST - 0.075
    brush = tube("brush", [(-.014, middle, 0, 0, 0), (-.018, middle, 0, .09, .056), (-.04, middle, 0, .095, .06),
                           (-.072, middle, 0, .1, .066), (-.073, middle, 0, 0, 0)], 8, rigid("brush"), levels=(0, 1),
                 fineness=0.4)
    sponge = ball("sponge", (-.048, middle, 0), (.04, .09, .072), 6, rigid("sponge"), levels=(0, 1), fineness=0.3)
    return [tool.warped(lambda p: figure.on_arm(p) * (-1, 1, 1)) for tool in (brush, sponge)]


def everyday(figure):
    """The patches of cloth, and those of bare skin."""
    cloth = [_trunk(figure, False), _collar(figure, 20), *both(_sleeve(figure, False), _leg(figure), *_boot(figure)),
             *_tools(figure)]
    forearm = _limb(figure, "bare_arm", [(.32, .043), (.38, .043), (WRIST - .02, .028), (WRIST + .005, .02)], 8)
    return cloth, both(forearm, *_hand(figure))


def competition(figure):
    return [_trunk(figure, True), _collar(figure, 7),
            *both(_sleeve(figure, True), _leg(figure, top=0.96), *_boot(figure), *_hand(figure))]
