"""Vectors, rotations (3x3 matrices, angles in degrees) and easing."""

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator
from scipy.spatial.transform import Rotation

X, Y, Z = np.eye(3)
MIRROR = np.array([-1.0, 1.0, 1.0])


def vec(x, y, z):
    return np.array([x, y, z], dtype=float)


def unit(v):
    v = np.asarray(v, dtype=float)
    return v / np.maximum(np.linalg.norm(v, axis=-1, keepdims=True), 1e-12)


def rotation(pitch=0.0, yaw=0.0, roll=0.0):
    """Positive pitch is nose-down, positive yaw turns left, positive roll leans right."""
    p, y, r = np.radians([pitch, yaw, roll])
    about_x = np.array([[1, 0, 0], [0, np.cos(p), -np.sin(p)], [0, np.sin(p), np.cos(p)]])
    about_y = np.array([[np.cos(y), 0, np.sin(y)], [0, 1, 0], [-np.sin(y), 0, np.cos(y)]])
    about_z = np.array([[np.cos(r), -np.sin(r), 0], [np.sin(r), np.cos(r), 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def rotation_between(start, end):
    """The shortest turn that takes the direction `start` to the direction `end`."""
    start, end = unit(start), unit(end)
    axis = np.cross(start, end)
    angle = np.arctan2(np.linalg.norm(axis), start @ end)
    return Rotation.from_rotvec(unit(axis) * angle).as_matrix()


def quaternions(matrices):
    """(x, y, z, w) of one matrix, or of a run of them with no sign flips between neighbours."""
    result = Rotation.from_matrix(matrices).as_quat()
    if result.ndim == 2:
        for i in range(1, len(result)):
            if result[i] @ result[i - 1] < 0:
                result[i] = -result[i]
    return result


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(start, end, value):
    """0 at `start`, 1 at `end`; either may be the greater."""
    t = np.clip((np.asarray(value, dtype=float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def wave(phase, peak=0.0, times=1):
    """A cosine that is 1 at `peak` and repeats `times` as `phase` runs from 0 to 1."""
    return np.cos(2 * np.pi * times * (phase - peak))


def keyed(t, *keys):
    """The value at `t` of a smooth curve through (time, value) keys that never overshoots them."""
    times, values = zip(*keys)
    return PchipInterpolator(times, np.array(values, dtype=float))(np.clip(t, times[0], times[-1]))


def spline(points, count):
    """`count` points along a smooth curve through `points`."""
    points = np.asarray(points, dtype=float)
    along = np.r_[0, np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))]
    return CubicSpline(along, points, bc_type="natural")(np.linspace(0, along[-1], count))
