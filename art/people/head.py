"""The head: its shape, and the face painted on it. Points are given from the head's centre."""

import numpy as np
from scipy.interpolate import PchipInterpolator

from common.atlas import band, oval, within
from common.colour import mix
from common.patch import Patch, ball, both, chain, ramp, rigid, stack
from common.space import unit

from .figure import HEAD_CENTRE

SQUARENESS = 2.25
ON_SKULL = rigid("skull")

# (y, centre x, half width, front z, back z)
CRANIUM = [(0.012, 0, 0.102, 0.101, -0.117), (0.05, 0, 0.102, 0.101, -0.121), (0.09, 0, 0.088, 0.085, -0.106),
           (0.12, 0, 0.056, 0.051, -0.073), (0.133, 0, 0.024, 0.015, -0.04), (0.136, 0, 0, -0.012, -0.012)]
MAN_JAW = [(-0.141, 0, 0, 0.06, 0.06), (-0.138, 0, 0.03, 0.087, 0.025), (-0.125, 0, 0.056, 0.1, -0.015),
           (-0.098, 0, 0.082, 0.103, -0.05), (-0.06, 0, 0.095, 0.106, -0.082), (-0.025, 0, 0.1, 0.103, -0.104)]
WOMAN_JAW = [(-0.132, 0, 0, 0.064, 0.064), (-0.129, 0, 0.02, 0.084, 0.035), (-0.117, 0, 0.043, 0.096, -0.002),
             (-0.093, 0, 0.071, 0.102, -0.042), (-0.06, 0, 0.092, 0.106, -0.08), (-0.025, 0, 0.1, 0.103, -0.104)]

SKIN_TONES = (0xF5C9A8, 0xD9A074, 0x96603F)
IRISES = (0x3F7FA6, 0x5C7A3A, 0x5A3620)


def placed(patches):
    return [patch.warped(lambda p: p + HEAD_CENTRE) for patch in patches]


class Skull:
    """Finds points on a head, so that hair, beards and straps can lie on it."""

    def __init__(self, figure):
        self.rows = np.array(figure.pick(MAN_JAW, WOMAN_JAW) + CRANIUM, float)
        self._ring = PchipInterpolator(self.rows[:, 0], self.rows[:, 2:])

    def _inside(self, p):
        low, high = self.rows[0, 0], self.rows[-1, 0]
        width, front, back = np.moveaxis(self._ring(np.clip(p[..., 1], low, high)), -1, 0)
        across = np.abs(p[..., 0]) / (width + 1e-6)
        along = np.abs(p[..., 2] - (front + back) / 2) / ((front - back) / 2 + 1e-6)
        return (across ** SQUARENESS + along ** SQUARENESS < 1) & (p[..., 1] > low) & (p[..., 1] < high)

    def point(self, azimuth, elevation, lift=0.0):
        """The point `lift` above the skin; degrees from straight ahead, toward the left and upward."""
        azimuth, elevation = np.broadcast_arrays(np.radians(azimuth), np.radians(elevation))
        ray = np.stack([np.sin(azimuth) * np.cos(elevation), np.sin(elevation),
                        np.cos(azimuth) * np.cos(elevation)], -1)
        reach, step = np.full(azimuth.shape, 0.1), 0.05
        for _ in range(14):
            reach = reach + np.where(self._inside(ray * reach[..., None]), step, -step)
            step /= 2
        return ray * (reach + lift)[..., None]


def head(figure):
    size = figure.pick(1.0, 0.8)
    nose = [(-0.056, 0, 0.002, 0.106, 0.1), (-0.053, 0, 0.011 * size, 0.105 + 0.013 * size, 0.096),
            (-0.044, 0, 0.017 * size, 0.105 + 0.022 * size, 0.092),
            (-0.032, 0, 0.012 * size, 0.104 + 0.016 * size, 0.092),
            (-0.016, 0, 0.008 * size, 0.102 + 0.006 * size, 0.092), (0.0, 0, 0.005, 0.099, 0.092)]
    flare = lambda p: p + np.stack([-(p[..., 2] + 0.008) * 0.45, 0 * p[..., 0], -(p[..., 1] + 0.02) * 0.15], -1)
    ear = ball("ear", (0.102, -0.022, -0.008), (0.01, 0.028 * figure.pick(1, 0.88), 0.019), 6, ON_SKULL,
               levels=(0,), texels=(48, 48), fineness=0.7).warped(flare)
    girth = figure.pick(0.049, 0.039)
    neck = stack("neck", [(1.42, 0, girth * 1.1, girth, -girth - 0.014),
                          (1.5, 0, girth, girth - 0.002, -girth - 0.008), (1.58, 0, girth * 1.1, 0.05, -0.06)], 10,
                 chain(lambda p: p[..., 1], "chest", ("nape", 1.43, 1.48), ("skull", 1.49, 1.56)),
                 texels=(64, 64), fineness=0.5)
    skull = Skull(figure)
    eyelid = Patch("eyelid", lambda u, v: skull.point(8 + 36 * u, -15 + 24 * v, 0.001), 3, rigid("eyelids"), (72, 64),
                   levels=(0,))
    return placed([
        stack("face", skull.rows, 20, ON_SKULL, SQUARENESS, around=lambda t: 0.52 * t + 0.48 * t ** 3,
              texels=(512, 400), fineness=1.15),
        stack("nose", nose, 8, ON_SKULL, levels=(0,), fineness=2.0),
        *both(ear, eyelid),
    ]) + [neck]


def soften(face):
    """Turns the face's normals a little forward and up, so that a high sun does not hollow the cheeks and chin."""
    front = ramp(face.points[:, 2] - HEAD_CENTRE[2], 0.0, 0.08)[:, None]
    face.normals = unit(face.normals + front * np.array([0, 0.25, 0.55]))


class Skin:
    """Paints the face and all bare skin in one tone."""

    def __init__(self, figure, tone):
        self.figure, self.tone, self.iris = figure, SKIN_TONES[tone], IRISES[tone]
        self.flush = mix(self.tone, 0xE2504A, 0.5)
        self.shadow = mix(self.tone, 0x6E2F22, 0.5)
        self.brow = (0x5B3A24, 0x43291A, 0x24160F)[tone]

    def face(self, c, awake=True):
        x, y = c.side, c.y - HEAD_CENTRE[1]
        x = np.where(c.z > HEAD_CENTRE[2] + 0.03, x, 1.0)
        c.fill(self.tone)
        c.put(self.flush, oval(x - 0.06, y + 0.048, 0.016, 0.011), 0.018, self.figure.pick(0.3, 0.5))
        c.put(self.shadow, oval(x, y + 0.056, 0.011, 0.003), 0.004, 0.35)
        (self._eye if awake else self._shut_eye)(c, x - 0.0445, y + 0.008)
        self._brow(c, x, y)
        self._mouth(c, x, y + self.figure.pick(0.086, 0.081))

    def eyelid(self, c):
        self.face(c, awake=False)

    def _shut_eye(self, c, x, y):
        c.put(0x2A1812, within(np.abs(y + 0.007 - 16 * x ** 2) - 0.0018, np.abs(x) - 0.021), 0.0008)

    def _eye(self, c, x, y):
        woman = self.figure.female
        width, height = self.figure.pick((0.0205, 0.0158), (0.0215, 0.018))
        y = y - x * self.figure.pick(0.03, 0.1)
        y = np.where(y > 0, y * 1.12, y)
        opening = oval(x, np.where(y < 0, y * 1.45, y), width, height)
        c.put(self.shadow, oval(x, y - 0.005, width + 0.002, height + 0.002), 0.007, 0.25)
        lash = self.figure.pick(0.0028, 0.004)
        c.put(self.shadow, opening - 0.0008, 0.0008, 0.7)
        c.put(0x2A1812, within(oval(x - 0.0008, y - lash * 0.7, width + 0.0016, height + lash * 0.4), -y - 0.001),
              0.0007)
        if woman:
            c.put(0x2A1812, oval(x - width, y - 0.007 - (x - width) * 0.55, 0.0075, 0.0026), 0.0007)
        c.put(0xFBF7F2, opening, 0.0007)
        radius = self.figure.pick(0.0136, 0.0152)
        gaze = np.hypot(x + 0.0018, y - 0.0026)
        c.put(mix(self.iris, 0x100808, 0.6), within(opening, gaze - radius), 0.0007)
        c.put(mix(self.iris, 0xFFF0C8, 0.22 * ramp(y, 0.002, -0.01)[..., None]),
              within(opening, gaze - radius + 0.0016), 0.0009)
        c.put(0x140C0A, within(opening, gaze - radius * 0.56), 0.0007)
        c.darken(0.3 * ramp(opening, 0.0007, -0.0007) * ramp(y, height * 0.3, height))
        c.put(0xFFFFFF, np.hypot(np.sign(c.x) * (x + 0.0018) - 0.0045, y - 0.0068) - 0.0031, 0.0007)

    def _brow(self, c, x, y):
        t = (x - 0.02) / 0.052
        arch = self.figure.pick(0.0235, 0.0275) + 0.0075 * np.sin(np.clip(t, 0, 1) * 2.7 + 0.2) - 0.003 * t
        thickness = self.figure.pick(0.0048, 0.0029) * np.sqrt(np.clip(np.minimum(t * 9, (1 - t) * 1.8), 0, 1))
        c.put(self.brow, within(np.abs(y - arch) - thickness, band(x, 0.02, 0.072)), 0.0008)

    def _mouth(self, c, x, y):
        width = self.figure.pick(0.032, 0.027)
        t = np.clip(x / width, 0, 1.3)
        y = y - 0.012 * t ** 2
        fullness = np.clip(1 - t ** 2, 0, 1)
        lips = within(band(y, -0.0078 * fullness, 0.004 * fullness - 0.0012 * np.exp(-(x / 0.003) ** 2)), x - width)
        c.put(mix(self.tone, 0xC43C48, self.figure.pick(0.3, 0.58)), lips, self.figure.pick(0.002, 0.0009))
        c.put(mix(self.tone, 0x4A1412, 0.78), within(np.abs(y) - 0.0009 - 0.0009 * fullness, x - width - 0.001), 0.0007)
        c.put(self.shadow, np.hypot(x - width - 0.001, y) - 0.0012, 0.002, 0.5)

    def nose(self, c):
        c.fill(self.tone)
        c.blend(self.flush, 0.3 * ramp(c.y - HEAD_CENTRE[1], -0.025, -0.048))

    def ear(self, c):
        c.fill(mix(self.tone, self.flush, 0.25))
        hollow = oval(c.y - HEAD_CENTRE[1] + 0.022, c.z - HEAD_CENTRE[2] + 0.006, 0.015, 0.009)
        c.put(self.shadow, hollow, 0.004, 0.5)

    def neck(self, c):
        c.fill(self.tone)
        c.blend(self.shadow, 0.3 * ramp(c.y, 1.46, 1.52))

    def bare_arm(self, c):
        c.fill(self.tone)

    palm = mitten = bare_arm

    def finger(self, c):
        c.fill(self.tone)
        c.blend(self.flush, 0.25 * c.v)
