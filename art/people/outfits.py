"""The colours and tailoring painted on the clothes."""

import numpy as np

from common.atlas import band, oval, repeat, within
from common.colour import mix
from common.patch import ramp
from .body import BELT, BOOT_TOP, WRIST
from .figure import KNEE

BRASS, LINEN = 0xE0B95A, 0xF7F3EA


class Outfit:
    """Breeches and boots, which every outfit has."""

    def __init__(self, figure, breeches, boots, boot_tops=None):
        self.figure, self.trousers, self.leather, self.boot_tops = figure, breeches, boots, boot_tops

    def breeches(self, c):
        c.fill(self.trousers)
        suede = mix(self.trousers, 0x4A3526, 0.25)
        c.put(suede, within(oval(c.y - 0.53, c.z - 0.01, 0.1, 0.042), c.x - KNEE[0]), 0.003)
        c.seam(c.z + 0.004, 0.004, 0.16, c.x > 0.12)
        pocket = within(np.abs(c.x - 0.078) - 0.036, band(c.y, 0.885 + 0.4 * np.abs(c.x - 0.078), 0.965))
        c.seam(pocket, 0.003, 0.2, c.z < 0)
        c.seam(np.hypot(c.x - 0.15, c.y - 1.0) - 0.07, 0.003, 0.22, c.z > 0)
        c.put(0x50321E, BELT - 0.014 - c.y)
        c.put(self.trousers, np.abs(c.x - 0.075) - 0.005, opacity=c.y > BELT - 0.02)
        c.put(BRASS, within(c.x - 0.02, BELT - 0.014 - c.y, -c.z))

    def boot(self, c):
        c.fill(self.leather)
        c.blend(mix(self.leather, 0xFFFFFF, 0.2), 0.6 * np.exp(-(repeat(c.u - 0.1, 0.5) / 0.06) ** 2) * ramp(c.y, 0.12,
                                                                                                             0.25))
        c.put(self.boot_tops or mix(self.leather, 0, 0.22), BOOT_TOP - 0.055 - c.y, 0.003)
        c.seam(c.y - 0.125, 0.005, 0.3)

    def shoe(self, c):
        c.fill(self.leather)
        c.seam(c.z - 0.125, 0.004, 0.25)
        c.put(0x241A15, c.y - np.where(c.z < -0.005, 0.026, 0.012), 0.002)


class Everyday(Outfit):
    """A shirt, checked or striped or plain, with or without a quilted waistcoat."""

    def __init__(self, figure, shirt, breeches, boots, checks=None, stripes=None, waistcoat=None):
        super().__init__(figure, breeches, boots)
        self.shirt, self.checks, self.stripes, self.waistcoat = shirt, checks, stripes, waistcoat

    def _weave(self, c, across, along):
        c.fill(self.shirt)
        if self.checks:
            for way in (across, along):
                c.put(self.checks, repeat(way, 0.062) - 0.013, 0.002, 0.42)
                c.put(LINEN, repeat(way + 0.031, 0.062) - 0.0015, 0.002, 0.4)
        if self.stripes:
            c.put(self.stripes, repeat(along, 0.052) - 0.011, 0.002)

    def trunk(self, c):
        self._weave(c, (c.u - 0.5) * 0.868, c.y)
        front = c.z > 0
        c.put(mix(self.shirt, LINEN, 0.15), c.side - 0.011, opacity=front * (c.y > (1.3 if self.stripes else 0)))
        c.put(LINEN, np.hypot(c.x, repeat(c.y - 0.01, 0.07)) - 0.0045,
              opacity=front * (c.y > (1.3 if self.stripes else 0)))
        c.put(LINEN, c.side - (c.y - 1.39) * 0.5, opacity=front)
        if self.waistcoat:
            neckline = np.where(front, (c.y - 1.31) * 0.45 - c.side, -1)
            armhole = -oval(c.side - self.figure.shoulder[0] - 0.01, c.y - 1.36, 0.042, 0.13)
            area = within(neckline, armhole)
            c.put(self.waistcoat, area)
            inside = ramp(area, 0.001, -0.001)
            for slant in (1, -1):
                c.seam(repeat(c.y + slant * (c.u - 0.5) * 0.868, 0.0868), 0.005, 0.14, inside)
            c.seam(area + 0.003, 0.004, 0.3)
            c.put(BRASS, within(c.side - 0.003, area), opacity=front)
        c.darken(0.16 * ramp(c.y, 1.08, 1.03))

    def sleeve(self, c):
        down = self.figure.down_arm(np.stack([c.x, c.y, c.z], -1))
        self._weave(c, c.u * 0.31, down)
        c.put(mix(self.shirt, LINEN, 0.55), 0.306 - down)
        c.seam(down - 0.304, 0.005, 0.25)

    def collar(self, c):
        c.fill(LINEN if self.stripes else mix(self.shirt, LINEN, 0.15))

    def brush(self, c):
        c.fill(0x2F8FC4)
        c.put(0xE9D7A6, 0.44 - c.v, 0.02)
        c.darken(0.25 * (c.v > 0.44) * (repeat(c.u, 0.125) < 0.03))

    def sponge(self, c):
        c.fill(0xF6D04A)
        c.darken(0.18 * (np.sin(c.u * 37) * np.sin(c.v * 29) > 0.6))


class Competition(Outfit):
    """A show jacket over a white shirt, with pale breeches, tall boots and gloves."""

    def __init__(self, figure, jacket, trim, breeches=0xF4F0E6, boot_tops=None):
        super().__init__(figure, breeches, 0x2A2628, boot_tops)
        self.jacket, self.trim = jacket, trim

    def trunk(self, c):
        front, back = c.z > 0.01, c.z < 0
        c.fill(self.jacket)
        opening = c.side - (c.y - 1.245) * 0.27
        lapel = within(c.side - (c.y - 1.2) * 0.46, c.side - 0.082 + (c.y - 1.38).clip(0) * 0.3)
        c.put(mix(self.jacket, LINEN, 0.45), lapel - 0.003, opacity=front)
        c.put(self.trim, lapel, opacity=front)
        c.put(LINEN, opening, opacity=front)
        c.put(self.figure.pick(mix(self.jacket, LINEN, 0.3), 0xDDD8CE), within(c.side - 0.011, opening), opacity=front)
        c.seam(c.side - (1.02 - c.y).clip(0) * 0.35, 0.003, 0.4, front * (c.y < 1.22))
        c.put(BRASS, within(np.hypot(c.x - 0.008, repeat(c.y - 1.05, 0.068)) - 0.0075, band(c.y, 1.03, 1.21)),
              opacity=front)
        c.put(self.trim, within(np.abs(c.side - 0.1) - 0.035, np.abs(c.y - 1.0 - (0.1 - c.side) * 0.2) - 0.007),
              opacity=front)
        c.seam(c.x, 0.003, 0.25, back)
        c.seam(c.side - 0.055 - 0.9 * (c.y - 1.07) ** 2, 0.003, 0.25, back)
        c.put(BRASS, np.hypot(c.side - 0.055, c.y - 1.06) - 0.0075, opacity=back)
        c.put(self.trim, within(np.hypot(c.x, c.z + 0.012) - 0.098, 1.425 - c.y), opacity=back)

    def sleeve(self, c):
        down = self.figure.down_arm(np.stack([c.x, c.y, c.z], -1))
        c.fill(self.jacket)
        c.put(self.trim, WRIST - 0.075 - down)
        c.put(LINEN, WRIST - 0.04 - down)

    def collar(self, c):
        c.fill(LINEN)

    def palm(self, c):
        c.fill(0x4A352A)

    finger = mitten = palm


def everyday_outfits(figure):
    return figure.pick(
        [Everyday(figure, 0xC8453A, 0x46648F, 0x6B4226, checks=0x4A1F26),
         Everyday(figure, 0xEFE6D0, 0xC2A578, 0x553522, waistcoat=0x3C6B48),
         Everyday(figure, 0xF3EEE2, 0x5B5F68, 0x7A4E2A, stripes=0x2D4F85)],
        [Everyday(figure, 0xF6EEDF, 0xD5B98C, 0x6B4226, waistcoat=0xC9485B),
         Everyday(figure, 0x6FB7C9, 0x3E5580, 0x8A5A32, checks=0x24608A),
         Everyday(figure, 0xF7F1E3, 0x556B4A, 0x553522, stripes=0xE9A62E)])


def competition_outfits(figure):
    return [Competition(figure, 0x2C4277, 0x1C2A50), Competition(figure, 0xC4302E, 0x2A2628, boot_tops=0xA9703C),
            Competition(figure, 0x2F6B4A, 0x1D4430, 0xE9DCBC), Competition(figure, 0x34343C, 0x5B5B68),
            Competition(figure, 0x7D2A45, 0x4C1A2B), Competition(figure, 0x5FA3D6, 0x27466F),
            Competition(figure, 0x9A7B4F, 0x573D26, 0xE9DCBC, 0xA9703C)]


def jockey_outfits(figure):
    """The five jackets of the menus' riders, by colour code."""
    colours = {"vd": 0x2F8A4F, "az": 0x2F62B8, "vm": 0xC9332F, "mr": 0x7C4F2C, "p": 0x303036}
    return {code: Competition(figure, colour, mix(colour, 0, 0.4)) for code, colour in colours.items()}
