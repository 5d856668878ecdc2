"""The title logo and the application's icon."""

import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .icons_riding import paint_head
from .painter import CHESTNUT, CREAM, DARK, GOLD, INK, LEAF, WHITE, Painter
from .registry import picture

DEEP_GREEN = "#1c4a2b"


def _lettering(p, text, x, y, size, spacing=0):
    font_file = subprocess.check_output(["fc-match", "-f", "%{file}", "Cabin:bold"], text=True)
    font = ImageFont.truetype(font_file, round(size * p.scale))
    image = Image.new("1", p.samples)
    widths = [font.getlength(letter) + spacing * p.scale for letter in text]
    pen = x * p.scale - (sum(widths) - spacing * p.scale) / 2
    for letter, width in zip(text, widths):
        ImageDraw.Draw(image).text((pen, y * p.scale), letter, fill=1, font=font, anchor="ls")
        pen += width
    return p.where(np.asarray(image))


def _place_head(p, left, top, size, within):
    head = Painter(100, 100, p.scale / 4 * size / 100)
    paint_head(head, CHESTNUT, DARK)
    head.outline(0.6)
    layer = np.zeros_like(p.pixels)
    x, y, n = round(left * p.scale), round(top * p.scale), len(head.pixels)
    layer[y : y + n, x : x + n] = head.pixels[: len(layer) - y, : layer.shape[1] - x]
    layer *= within.mask[..., None]
    p.pixels = layer + p.pixels * (1 - layer[..., 3:])


def _landscape(p, window, x, y, radius):
    p.gradient(window, "#7cc3ee", "#fff3cf")
    p.soft(p.circle(x + radius * 0.5, y, radius * 0.4), WHITE, 0.8, radius * 0.1, within=window)
    p.flat(window & p.oval(x + radius * 0.7, y + radius, radius * 1.2, radius * 0.65), "#8cc463")
    p.flat(window & p.oval(x - radius * 0.3, y + radius * 1.15, radius * 1.6, radius * 0.6), "#5aa347")


@picture("logo", 560, 340, density=1.5)
def logo(p):
    for step in range(7):
        angle = np.radians(-22 + step * 13)
        x, y = 280 - 108 * np.cos(angle), 112 - 108 * np.sin(angle)
        turn = np.degrees(angle)
        p.solid(p.oval(x - 7, y - 3, 6.5, 17, turn - 38).symmetric(), LEAF)
    p.solid(p.circle(280, 104, 96), GOLD, 3)
    window = p.circle(280, 104, 84)
    p.flat(window.grown(2), INK)
    _landscape(p, window, 280, 104, 84)
    _place_head(p, 200, 24, 156, window)

    tails = p.path("M 110 278 L 190 278 L 190 328 L 110 328 L 126 303 Z").symmetric()
    p.solid(tails, "#6f4023", 3)
    p.solid(p.box(158, 262, 402, 320, 7), "#94582d", 3)
    farm = _lettering(p, "FARM", 280, 310, 44, 14).grown(0.6)
    p.flat(farm.moved(0, 2), INK)
    p.flat(farm, CREAM)

    name = _lettering(p, "Kestrune", 280, 254, 122, 1).grown(1.6)
    backing = name.grown(18).grown(-8)
    p.flat((backing | backing.moved(0, 6)).grown(2), "#10291a")
    p.gradient(backing, "#2f7a45", DEEP_GREEN)
    p.flat(name.moved(0, 4), "#b9791a")
    p.gradient(name, WHITE, "#ffdf8a")


@picture("app_icon", 128, 128)
def app_icon(p):
    p.solid(p.box(4, 4, 124, 124, 28), GOLD, 2)
    window = p.box(10, 10, 118, 118, 22)
    _landscape(p, window, 64, 64, 54)
    _place_head(p, 6, 14, 114, window)
