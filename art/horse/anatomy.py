"""The horse's shape, as a signed distance. Side-view points are (forward, up)."""

import numpy as np

from common.sculpt import Volume, ball, blend, carve, loft, rod, stroke
from common.space import rotation, smoothstep, spline, vec

from .skeleton import EYE, EYE_TURN, HEAD_ALONG, HEAD_ORIGIN, HEAD_OUT

# forward, top line, under line, half width
TRUNK = [
    (-0.835, 1.41, 1.28, 0.02), (-0.80, 1.495, 1.20, 0.10), (-0.70, 1.575, 1.12, 0.19),
    (-0.50, 1.645, 1.06, 0.25), (-0.35, 1.635, 1.035, 0.25), (-0.20, 1.602, 0.975, 0.272),
    (0.0, 1.568, 0.915, 0.298), (0.18, 1.565, 0.885, 0.283), (0.38, 1.61, 0.88, 0.222),
    (0.55, 1.60, 0.905, 0.18), (0.70, 1.50, 0.975, 0.15), (0.79, 1.33, 1.10, 0.06),
]
CREST = [
    (0.15, 1.50), (0.34, 1.64), (0.47, 1.725), (0.60, 1.855),
    (0.77, 2.005), (0.95, 2.092), (1.11, 2.108), (1.21, 2.075),
]
THROAT = [
    (0.62, 1.02), (0.76, 1.14), (0.828, 1.29), (0.886, 1.445),
    (0.965, 1.612), (1.05, 1.765), (1.17, 1.86), (1.28, 1.98),
]
NECK_WIDTHS = [0.13, 0.152, 0.15, 0.132, 0.108, 0.086, 0.074, 0.05]
# from the poll, face line, jaw line, half width
SKULL = [
    (-0.045, -0.05, -0.11, 0.025), (-0.01, -0.008, -0.15, 0.058), (0.05, 0.024, -0.19, 0.076),
    (0.13, 0.040, -0.225, 0.086), (0.20, 0.042, -0.235, 0.084), (0.28, 0.035, -0.220, 0.073),
    (0.36, 0.025, -0.188, 0.061), (0.44, 0.019, -0.157, 0.052), (0.50, 0.017, -0.140, 0.050),
    (0.55, 0.011, -0.130, 0.049), (0.59, -0.010, -0.118, 0.042), (0.612, -0.04, -0.09, 0.018),
]
MOUTH = [(0.500, -0.097), (0.54, -0.104), (0.58, -0.108), (0.63, -0.104)]
NOSTRIL = vec(0.045, -0.022, 0.568)
NOSTRIL_TURN = rotation(0, 42) @ rotation(-28)
# height, front edge, back edge, half width, distance from the midline
FORELEG = [
    (1.12, 0.68, 0.45, 0.05, 0.14), (1.00, 0.675, 0.43, 0.072, 0.148), (0.88, 0.657, 0.457, 0.068, 0.148),
    (0.76, 0.628, 0.469, 0.058, 0.144), (0.63, 0.593, 0.485, 0.044, 0.14), (0.555, 0.582, 0.491, 0.041, 0.14),
    (0.505, 0.594, 0.478, 0.053, 0.14), (0.455, 0.587, 0.487, 0.047, 0.14), (0.405, 0.574, 0.490, 0.036, 0.14),
    (0.32, 0.569, 0.490, 0.032, 0.14), (0.225, 0.569, 0.486, 0.034, 0.14), (0.165, 0.578, 0.471, 0.047, 0.14),
    (0.128, 0.588, 0.495, 0.041, 0.14), (0.10, 0.604, 0.520, 0.039, 0.14), (0.06, 0.621, 0.528, 0.046, 0.14),
]
HIND_LEG = [
    (1.50, -0.46, -0.66, 0.05, 0.12), (1.40, -0.35, -0.80, 0.12, 0.14), (1.27, -0.30, -0.865, 0.142, 0.15),
    (1.12, -0.29, -0.845, 0.134, 0.158), (1.02, -0.315, -0.80, 0.116, 0.162), (0.92, -0.40, -0.76, 0.094, 0.165),
    (0.81, -0.50, -0.752, 0.073, 0.162), (0.71, -0.595, -0.775, 0.049, 0.155), (0.635, -0.66, -0.812, 0.038, 0.15),
    (0.575, -0.672, -0.818, 0.053, 0.15), (0.515, -0.69, -0.805, 0.048, 0.15), (0.45, -0.708, -0.797, 0.035, 0.15),
    (0.34, -0.709, -0.794, 0.033, 0.15), (0.24, -0.708, -0.795, 0.035, 0.15), (0.175, -0.697, -0.808, 0.048, 0.15),
    (0.135, -0.69, -0.783, 0.041, 0.15), (0.10, -0.674, -0.758, 0.039, 0.15), (0.06, -0.658, -0.751, 0.046, 0.15),
]
BONE = 0.003  # added all round the legs, which would look frail at their true girth
FORE_HOOF, HIND_HOOF = vec(0.14, 0, 0.582), vec(0.15, 0, -0.697)

# Furrows between muscles, drawn on the side view: line, width, depth.
FURROWS = [
    ([(1.06, 1.83), (0.945, 1.67), (0.86, 1.50), (0.80, 1.36)], 0.022, 0.008),  # jugular groove
    ([(1.02, 1.95), (0.84, 1.78), (0.68, 1.55)], 0.045, 0.008),  # side of the neck
    ([(0.52, 1.62), (0.66, 1.46), (0.77, 1.31)], 0.034, 0.004),  # before the shoulder
    ([(0.47, 1.42), (0.57, 1.26), (0.62, 1.12)], 0.028, 0.005),  # deltoid
    ([(0.73, 1.07), (0.60, 1.035), (0.46, 1.02)], 0.024, 0.005),  # top of the forearm
    ([(0.545, 0.96), (0.53, 0.80), (0.522, 0.60)], 0.013, 0.005),
    ([(0.518, 0.43), (0.515, 0.32), (0.513, 0.20)], 0.009, 0.007),  # between cannon and tendon
    ([(-0.22, 1.46), (-0.255, 1.30), (-0.27, 1.10)], 0.06, 0.011),  # flank
    ([(-0.70, 1.48), (-0.765, 1.28), (-0.72, 1.08), (-0.68, 0.95)], 0.024, 0.006),  # hamstrings
    ([(-0.52, 1.40), (-0.535, 1.20), (-0.47, 1.00)], 0.04, 0.006),
    ([(-0.44, 0.97), (-0.56, 0.94), (-0.70, 0.93)], 0.03, 0.003),  # top of the gaskin
    ([(-0.66, 0.86), (-0.715, 0.74), (-0.765, 0.62)], 0.017, 0.014),  # before the hamstring's tendon
    ([(-0.768, 0.48), (-0.766, 0.34), (-0.766, 0.21)], 0.009, 0.007),
    ([(0.36, 1.02), (0.10, 1.04), (-0.20, 1.16)], 0.035, 0.004),  # edge of the ribs
]


def folded(points):
    return np.c_[np.abs(points[:, 0]), points[:, 1:]]


def in_head(points):
    """(side, out of the forehead, from the poll)."""
    q = folded(points) - HEAD_ORIGIN
    return np.c_[q[:, 0], q @ HEAD_OUT, q @ HEAD_ALONG]


def trunk(p):
    d = loft(p[:, 2], p[:, 1], p[:, 0], TRUNK, egg=0.13, square=2.15)
    d = blend(d, rod(p, [(0, 1.53, 0.18), (0, 1.615, 0.38), (0, 1.63, 0.5)], 0.035), 0.09)  # withers
    d = blend(d, ball(p, vec(0.112, 1.425, -0.54), (0.178, 0.205, 0.285)), 0.04)  # croup
    d = blend(d, ball(p, vec(0.165, 1.455, -0.37), (0.055, 0.07, 0.09)), 0.05)  # point of the hip
    return blend(d, ball(p, vec(0.062, 1.12, 0.705), (0.072, 0.135, 0.10)), 0.04)  # breast


def neck(p):
    def slanted(z, y):
        return (z + y) / np.sqrt(2), (y - z) / np.sqrt(2)

    crest, throat = (slanted(*spline(line, 40).T) for line in (CREST, THROAT))
    stations = np.linspace(1.25, 2.32, 24)
    widths = np.interp(stations, slanted(*((np.array(CREST) + THROAT) / 2).T)[0], NECK_WIDTHS)
    sections = zip(stations, np.interp(stations, *crest), np.interp(stations, *throat), widths)
    return loft(*slanted(p[:, 2], p[:, 1]), p[:, 0], list(sections), egg=0.10)


def head(p):
    h = in_head(p)
    d = loft(h[:, 2], h[:, 1], h[:, 0], SKULL, egg=-0.24, square=2.5)
    d = blend(d, ball(h, vec(0.054, -0.152, 0.200), (0.044, 0.110, 0.125)), 0.012)  # jowl
    d = blend(d, rod(h, [(0.078, -0.062, 0.20), (0.056, -0.066, 0.345)], 0.012, 0.005), 0.025)  # cheekbone
    d = blend(d, rod(h, [(0.035, -0.19, 0.30), (0.018, -0.125, 0.48)], 0.014, 0.010), 0.025)  # jawbone
    d = blend(d, ball(h, vec(0, -0.068, 0.578), (0.053, 0.046, 0.046)), 0.02)  # upper lip
    d = blend(d, ball(h, vec(0, -0.118, 0.564), (0.042, 0.023, 0.040)), 0.010)  # lower lip
    d = blend(d, ball(h, vec(0, -0.132, 0.532), (0.035, 0.027, 0.036)), 0.016)  # chin
    d = blend(d, ball(h, NOSTRIL - vec(0.008, 0, 0.012), (0.028, 0.041, 0.021), NOSTRIL_TURN), 0.012)
    d = carve(d, ball(h, NOSTRIL + vec(0.003, 0, 0), (0.0135, 0.028, 0.023), NOSTRIL_TURN), 0.008)
    d += 0.003 * stroke(h[:, [2, 1]], MOUTH, 0.005)
    d += 0.006 * stroke(h[:, [2, 1]], [(0.27, -0.02), (0.38, -0.028), (0.49, -0.035)], 0.02)  # beside the nasal bone
    d += 0.007 * np.exp(-(np.linalg.norm(h - (0.075, 0.008, 0.125), axis=1) / 0.024) ** 2)  # hollow over the eye

    e = (p - EYE) @ EYE_TURN
    d = blend(d, ball(e, vec(-0.002, 0, 0), (0.029, 0.036, 0.046)), 0.02)
    d = blend(d, rod(e, [(0.004, 0.018, -0.042), (0.011, 0.034, 0.004), (0.004, 0.022, 0.036)], 0.007), 0.016)  # brow
    return carve(d, ball(e, vec(0.027, -0.001, 0), (0.020, 0.019, 0.041)), 0.006)


def coronet_height(p, hoof):
    return 0.068 + 0.30 * np.clip(p[:, 2] - hoof[2], -0.07, 0.06)


def _hoof(p, hoof):
    q = p - hoof
    wall = loft(q[:, 1], q[:, 2], q[:, 0], [(-0.02, 0.098, -0.052, 0.068), (0.10, 0.030, -0.068, 0.046)], square=2.2)
    return carve(np.maximum(wall, -p[:, 1]), coronet_height(p, hoof) + 0.006 - p[:, 1], 0.008)


def foreleg(p):
    d = loft(p[:, 1], p[:, 2], p[:, 0], FORELEG, square=2.2) - BONE
    d = blend(d, ball(p, vec(0.122, 1.35, 0.575), (0.068, 0.29, 0.15), rotation(-33, 0, 11)), 0.05)  # shoulder blade
    d = blend(d, ball(p, vec(0.160, 1.16, 0.515), (0.075, 0.18, 0.165), rotation(-15)), 0.04)  # triceps
    d = blend(d, ball(p, vec(0.122, 1.20, 0.715), (0.066, 0.115, 0.085)), 0.05)  # point of the shoulder
    d = blend(d, ball(p, vec(0.155, 0.985, 0.445), (0.04, 0.05, 0.04)), 0.03)  # elbow
    return blend(d, _hoof(p, FORE_HOOF), 0.008)


def hind_leg(p):
    d = loft(p[:, 1], p[:, 2], p[:, 0], HIND_LEG, square=2.15) - BONE
    d = blend(d, ball(p, vec(0.195, 1.17, -0.41), (0.078, 0.19, 0.115), rotation(-8)), 0.04)  # front of the thigh
    d = blend(d, ball(p, vec(0.20, 1.22, -0.63), (0.092, 0.23, 0.14)), 0.04)
    d = blend(d, rod(p, [(0.155, 0.80, -0.725), (0.15, 0.635, -0.812)], 0.017, 0.025), 0.02)  # point of the hock
    return blend(d, _hoof(p, HIND_HOOF), 0.008)


def horse(points):
    p = folded(points)
    d = blend(trunk(p), neck(p), 0.05)
    d = blend(blend(d, foreleg(p), 0.055), hind_leg(p), 0.05)
    for line, width, depth in FURROWS:
        d += depth * stroke(p[:, [2, 1]], line, width) * smoothstep(0.01, 0.05, p[:, 0])
    front = p[:, 2] > 0.85
    d[front] = blend(d[front], head(p[front]), 0.022)
    return d


def sculpt():
    return Volume(horse, (0, -0.0225, -0.95), (0.42, 2.2, 1.68), 0.005)
