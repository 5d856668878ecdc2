"""The build and the markings of each breed."""

import numpy as np

from common.atlas import oval, repeat, within
from common.colour import mix
from common.patch import ramp

from .anatomy import EYE, HEAD, Build

WHITE = 0xF8F3E8


class Breed:
    name = ""
    build = None
    collar = 0xC8372F

    def markings(self, c):
        """Paints the coat below the head."""
        raise NotImplementedError

    def mask(self, c, x, y, z):
        """Paints the head; the coordinates are from the middle of a skull of size 1."""
        raise NotImplementedError

    def _on_head(self, c):
        return c.side / self.build.head, (c.y - HEAD[1]) / self.build.head, (c.z - HEAD[2]) / self.build.head

    def _ragged(self, c):
        """How far the edge of a marking strays, as hair lies over it."""
        return (0.002 + 0.005 * self.build.fur) * np.sin(c.y * 150 + c.side * 110 + 2 * np.sin(c.z * 40))

    def _fur(self, c):
        self.markings(c)
        c.darken((0.008 + 0.018 * self.build.fur) * (1 + np.sin(c.u * 130 + np.sin(c.u * 31)) * np.sin(c.v * 40
                                                                                                       + c.u * 70)))

    def coat(self, c):
        self._fur(c)
        along_neck = (c.y - 0.585) * 0.83 + (c.z - 0.29) * 0.55
        c.put(self.collar, np.abs(along_neck) - 0.013, 0.002)
        c.put(0xE9C55C, within(np.hypot(c.x, along_neck + 0.022) - 0.013, 0.3 - c.z), 0.002)

    def foreleg(self, c):
        self._fur(c)
        middle = c.side[0].mean()
        c.seam(np.abs(c.side - middle) - 0.011, 0.003, 0.4, (c.y < 0.035) * (np.abs(c.u - 0.5) < 0.2))

    hind_leg = foreleg
    tail = _fur

    def skull(self, c):
        x, y, z = self._on_head(c)
        self.mask(c, x, y, z)
        c.put(0x3A2420, within(y + 0.053 - 0.015 * ramp(z, 0.095, 0.06), 0.06 - z), 0.002)
        c.put(0x3A2420, within(x - 0.0012, y + 0.02, 0.14 - z), 0.001)

        # The eye is painted as seen along its own line of sight.
        across, up = (x - EYE[0]) * 0.82 - (z - EYE[2]) * 0.57, y - EYE[1]
        across = np.where(z > 0.02, across, 1)
        c.darken(0.22 * ramp(oval(across, up + 0.001, 0.024, 0.019), 0.008, -0.004))
        c.put(0x1A100C, oval(across, up, 0.0185, 0.0165), 0.001)
        c.put(0x5A3018, oval(across + 0.001, up, 0.0152, 0.0138), 0.001, ramp(up, 0.008, -0.006))
        c.put(0x120A08, np.hypot(across + 0.002, up - 0.001) - 0.0122, 0.001)
        c.put(0xFFFFFF, np.hypot(np.sign(c.x) * (across + 0.002) - 0.004, up - 0.0055) - 0.0036, 0.001)

    def jaw(self, c):
        self.mask(c, *self._on_head(c))
        c.put(0x7A2E34, np.abs(c.u - 0.5) - 0.17, 0.03)

    def tongue(self, c):
        c.fill(0xEE7F8C)
        c.seam(c.x, 0.003, 0.2)

    def nose(self, c):
        c.fill(0x241C1C)
        c.blend(0x6A6064, 0.7 * ramp(c.v, 0.6, 0.85))

    def bowl(self, c):
        c.fill(0x3C7FB8)
        kibble = mix(0x6B4020, 0xA86E34, (repeat(c.x + 0.01 * np.sin(c.z * 200), 0.022) / 0.011)[..., None])
        c.put(kibble, 0.58 - c.v, 0.02)


class Beagle(Breed):
    name, build = "beagle", Build(fur=0.0, head=1.46, muzzle=1.06, stout=1.0, ear_drop=0.14)
    TAN = 0xC27F3C

    def markings(self, c):
        ragged = self._ragged(c)
        c.fill(self.TAN)
        c.put(0x2C2624, oval(c.z + 0.08, c.y - 0.54, 0.22, 0.19) + ragged, 0.012)
        c.put(WHITE, c.y - 0.17 - 0.1 * np.exp(-((c.z + 0.02) / 0.1) ** 2) + ragged, 0.005)
        c.put(WHITE, within(c.side - 0.062, 0.2 + np.clip(c.y - 0.48, 0, None) * 0.7 - c.z) + ragged, 0.005)
        c.put(WHITE, c.z + 0.5 + ragged, 0.006)

    def mask(self, c, x, y, z):
        c.fill(self.TAN)
        c.put(WHITE, 0.088 + np.minimum(y + 0.008, 0) * 1.3 - z, 0.003)
        c.put(WHITE, within(x - 0.006 - 0.014 * ramp(z, 0.05, 0.09), -z), 0.002)

    def ear(self, c):
        c.fill(mix(self.TAN, 0x5A3018, 0.25 + 0.3 * c.v[..., None]))


class Collie(Breed):
    name, build, collar = "collie", Build(fur=0.9, head=1.24, muzzle=0.88, stout=0.15), 0xD8452F
    BLACK = 0x38343A

    def markings(self, c):
        ragged = self._ragged(c)
        c.fill(self.BLACK)
        c.put(WHITE, c.y - np.where(c.z > 0, 0.26, 0.15) + ragged, 0.004)
        c.put(WHITE, within(0.2 - c.z - np.clip(c.y - 0.45, 0, None) * 0.55, c.y - 0.64 - (c.z - 0.27) * 0.5) + ragged,
              0.004)
        c.put(WHITE, c.z + 0.5 + ragged, 0.006)

    def mask(self, c, x, y, z):
        c.fill(self.BLACK)
        c.put(0x6A5A52, oval(x - 0.042, y - 0.026, 0.019, 0.02), 0.008, 0.8 * (z > 0))
        c.put(WHITE, 0.09 + np.minimum(y + 0.012, 0) * 1.7 - z, 0.003)
        c.put(WHITE, within(x - 0.009 - 0.012 * ramp(z, 0.05, 0.09), -0.02 - z), 0.002)

    def ear(self, c):
        c.fill(self.BLACK)
        c.put(0xB98A84, oval(c.u - 0.5, c.v - 0.35, 0.11, 0.25), 0.04, 0.8)


class Retriever(Breed):
    name, build, collar = "retriever", Build(fur=1.0, head=1.28, muzzle=1.08, stout=0.35, ear_drop=0.115), 0x2F7FA8
    GOLD, CREAM = 0xDDA552, 0xF6DFAE

    def markings(self, c):
        c.fill(self.GOLD)
        c.blend(0xC4853A, 0.6 * ramp(c.y, 0.46, 0.56) * ramp(c.z, 0.25, 0.1))
        c.blend(self.CREAM, 0.7 * ramp(c.y + 2 * self._ragged(c), 0.36, 0.1))
        c.blend(self.CREAM, 0.9 * ramp(c.z - np.clip(c.y - 0.48, 0, None) * 0.7 + 2 * self._ragged(c), 0.22, 0.3))
        c.blend(self.CREAM, 0.7 * ramp(c.z, -0.42, -0.56))

    def mask(self, c, x, y, z):
        c.fill(self.GOLD)
        c.blend(self.CREAM, 0.85 * ramp(z - y * 1.2, 0.06, 0.13))
        c.put(self.CREAM, oval(x - 0.033, y - 0.048, 0.012, 0.005), 0.006, 0.7 * (z > 0))

    def ear(self, c):
        c.fill(0xC4853A)
        c.darken(0.05 * (1 + np.sin(c.u * 60)))


BREEDS = (Beagle(), Collie(), Retriever())
