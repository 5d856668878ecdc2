"""Hats and the riding helmet, turned around the head and tipped back a little."""

import numpy as np
from scipy.spatial.transform import Rotation

from common.atlas import band, repeat, within
from common.colour import mix
from common.patch import Patch, both, ramp, stack, tube
from common.space import unit

from .figure import HEAD_CENTRE
from .head import ON_SKULL, SQUARENESS, Skull, placed

TILT = Rotation.from_euler("x", -13, degrees=True).as_matrix()
HALF_WIDTH, HALF_LENGTH, MIDDLE = 0.114, 0.124, -0.004


def _tipped(patch):
    return patch.warped(lambda p: p @ TILT.T)


def _turned(name, profile, columns=16, **options):
    """Rings of (height, size), where size 1 just clears the hair."""
    rows = [(y, 0, HALF_WIDTH * s, MIDDLE + HALF_LENGTH * s, MIDDLE - HALF_LENGTH * s) for y, s in profile]
    return stack(name, rows, columns, ON_SKULL, SQUARENESS, texels=(128, 104), **options)


def _peak(name, height, length, droop):
    def surface(u, v):
        angle = np.radians(68) * (2 * u - 1)
        out = (1 - np.abs(2 * v - 1)) * np.cos(angle * 90 / 68).clip(0) ** 0.6
        y = height - droop * out - 0.014 * out * np.sin(angle) ** 2 + 0.005 * (1 - 2 * v)
        return np.stack([HALF_WIDTH * np.sin(angle) * 1.02, y, MIDDLE + HALF_LENGTH * np.cos(angle) + length * out], -1)
    return Patch(name, surface, 8, ON_SKULL, levels=(0, 1))


def _cap():
    return [_turned("cap", [(.034, .9), (.034, 1.01), (.08, 1), (.125, .76), (.148, .36), (.152, 0)]),
            _peak("cap_peak", 0.042, 0.078, 0.027)]


def _ranch_hat():
    def shaped(p):
        x, y, z = np.moveaxis(p, -1, 0)
        curl = 0.045 * ramp(np.abs(x), 0.11, 0.23) - 0.014 * ramp(np.abs(z), 0.13, 0.23)
        dent = 0.022 * np.exp(-(x / 0.04) ** 2) * ramp(y, 0.14, 0.18)
        return np.stack([x, y + curl - dent, z], -1)
    return [_turned("ranch_hat", [(.036, .9), (.034, 1.4), (.036, 1.78), (.043, 1.78), (.043, 1.4), (.046, 1.04),
                                  (.11, .95),
                                  (.168, .78), (.182, .55), (.182, 0)], fineness=0.7).warped(shaped)]


def _flat_cap():
    forward = lambda p: p + np.stack([0 * p[..., 0], -0.028 * ramp(p[..., 2], 0, 0.14) * ramp(p[..., 1], 0.05, 0.1),
                                      0.04 * ramp(p[..., 2], 0, 0.13) * ramp(p[..., 1], 0.04, 0.085)], -1)
    return [_turned("tweed", [(.034, .9), (.034, 1.01), (.085, 1.1), (.125, .92), (.148, .48),
                              (.152, 0)]).warped(forward),
            _peak("tweed_peak", 0.04, 0.052, 0.016)]


def _sun_hat():
    return [_turned("straw", [(.04, .9), (.03, 1.4), (.008, 1.85), (.014, 1.86), (.038, 1.4), (.05, 1.04), (.11, .95),
                              (.148, .62), (.158, 0)], fineness=0.7)]


def hats(figure):
    return [placed(map(_tipped, hat())) for hat in (_cap, _ranch_hat, figure.pick(_flat_cap, _sun_hat))]


def helmet(figure):
    skull = Skull(figure)
    lower_at_back = lambda p: p - np.array([0, 0.028, 0]) * (ramp(p[..., 2], 0.02, -0.1) * ramp(p[..., 1], 0.1,
                                                                                                0.03))[..., None]
    shell = _turned("helmet", [(.036, .88), (.032, 1.05), (.046, 1.09), (.09, 1.05), (.135, .8), (.162, .4), (.168, 0)])
    strap = lambda *path: tube("strap", [(*skull.point(*at), 0.0065, 0.002) for at in path], 4, ON_SKULL, unit,
                               levels=(0,), fineness=0.8)
    return placed([_tipped(shell.warped(lower_at_back)), _tipped(_peak("helmet_peak", 0.044, 0.052, 0.02)),
                   *both(strap((76, 20, .009), (78, -12, .008), (76, -38, .003), (60, -58, .003), (0, -70, .003)))])


class Headwear:
    def __init__(self, figure):
        self.cloth = figure.pick(0x2F6B4F, 0xD9637A)

    @staticmethod
    def _local(c):
        return np.moveaxis((np.stack([c.x, c.y, c.z], -1) - HEAD_CENTRE) @ TILT, -1, 0)

    def cap(self, c):
        x, y, z = self._local(c)
        c.fill(self.cloth)
        c.seam(repeat(c.u - 1 / 12, 1 / 6), 0.006, 0.22)
        horseshoe = within(np.abs(np.hypot(x, y - 0.085) - 0.019) - 0.005, y - 0.098, -z)
        c.put(0xFBF1D8, horseshoe, 0.002)

    def cap_peak(self, c):
        c.fill(0xF3E7CB)

    def ranch_hat(self, c):
        x, y, z = self._local(c)
        c.fill(0xB98652)
        c.put(0x54331E, within(band(y, 0.05, 0.074), np.hypot(x, z) - 0.135), 0.002)

    def tweed(self, c):
        c.fill(0x7C735C)
        c.darken(0.12 * (repeat(c.x, 0.03) < 0.004) + 0.12 * (repeat(c.z, 0.03) < 0.004))

    def tweed_peak(self, c):
        c.fill(0x655D49)

    def straw(self, c):
        _, y, _ = self._local(c)
        c.fill(mix(0xEDD191, 0xD8B46C, (0.5 + 0.5 * np.sin(c.v * 150))[..., None]))
        c.put(0x3E7FA8, band(y, 0.051, 0.08), 0.002)

    def helmet(self, c):
        x, y, z = self._local(c)
        c.fill(0x2B3042)
        c.put(0x454C66, within(np.abs(x) - 0.026, 0.05 - y), 0.004)

    def helmet_peak(self, c):
        c.fill(0x22263A)

    def strap(self, c):
        c.fill(0x4A3022)
