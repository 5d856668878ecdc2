"""Colours: arrays in 0..1, as painted (sRGB) unless they are said to be linear."""

import numpy as np


def rgb(colour):
    """A colour given as 0xRRGGBB, as "rrggbb" or as an array."""
    if isinstance(colour, str):
        colour = int(colour, 16)
    if isinstance(colour, int):
        return np.array([colour >> 16, colour >> 8 & 255, colour & 255]) / 255
    return np.asarray(colour, float)


def mix(a, b, share):
    return rgb(a) + (rgb(b) - rgb(a)) * share


def linear(colour):
    """Linear light, as vertex colours and colour factors need."""
    colour = rgb(colour)
    return np.where(colour <= 0.04045, colour / 12.92, ((colour + 0.055) / 1.055) ** 2.4)


def painted(light):
    """The opposite of `linear`."""
    light = np.clip(light, 0, 1)
    return np.where(light <= 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)
