"""Panels, buttons and other stretchable surfaces. Their borders and margins are listed in the kit's theme.cpp."""

import numpy as np

from .painter import BLACK, CREAM, GOLD, INK, WHITE, mix, rgb
from .registry import picture

SHADOW = "#24160a"

# The faces are dark enough for white captions at 4.5:1, or light enough for ink.
BUTTON_FACES = {"green": "#2b7a42", "brown": "#8a5530", "red": "#b23f32", "cream": "#f8ebcd", "gold": "#f5bf3c"}


@picture("panel", 120, 120)
def panel(p):
    body = p.box(16, 16, 104, 104, 22)
    p.soft(body.moved(0, 4), SHADOW, 0.42, 5)
    p.flat(body, "#b98f5a")
    face = p.box(18, 18, 102, 100, 20)
    p.flat(face, CREAM)
    p.flat(face - face.moved(0, 2), WHITE, 0.9)
    p.flat(p.box(23, 23, 97, 95, 15) - p.box(24, 24, 96, 94, 14), "#e6d2a8")


def _card(p, edge, width, face):
    body = p.box(6, 6, 58, 58, 14)
    p.soft(body.moved(0, 2), SHADOW, 0.22, 1.8)
    p.flat(body, edge)
    p.flat(body.grown(-width), face)


picture("card", 64, 64)(lambda p: _card(p, "#dcc59a", 1.5, "#fffcf3"))
picture("card_selected", 64, 64)(lambda p: _card(p, "#3b9152", 4, "#f3fadf"))


def _hollow(p, edge, face):
    body = p.box(0, 0, 40, 40, 12)
    p.flat(body, edge)
    inside = p.box(1.5, 1.5, 38.5, 38.5, 10.5)
    p.flat(inside, face)
    p.soft(body - inside.moved(0, 2), SHADOW, 0.2, 1.2, within=inside)


picture("well", 40, 40)(lambda p: _hollow(p, "#dfc9a0", "#f0e1bf"))
picture("field", 40, 40)(lambda p: _hollow(p, "#b08a58", "#fffefa"))


@picture("glass", 48, 48)
def glass(p):
    body = p.box(0, 0, 48, 48, 20)
    p.flat(body, "#3a2210", 0.86)
    p.flat(body - p.box(1.5, 1.5, 46.5, 46.5, 18.5), "#e8c588", 0.6)


@picture("glass_selected", 48, 48)
def glass_selected(p):
    p.flat(p.box(0, 0, 48, 48, 20), GOLD)
    p.flat(p.box(3.5, 3.5, 44.5, 44.5, 16.5), "#1d5a30")


picture("rounded", 32, 32)(lambda p: p.flat(p.box(0, 0, 32, 32, 12), WHITE))
picture("pill", 66, 66)(lambda p: p.flat(p.box(0, 0, 66, 66, 32), WHITE))
picture("disc", 64, 64)(lambda p: p.flat(p.circle(32, 32, 31.5), WHITE))
picture("ring", 96, 96)(lambda p: p.flat(p.ring(48, 48, 42, 11), WHITE))
picture("frame", 40, 40)(lambda p: p.flat(p.box(0, 0, 40, 40, 14) - p.box(4, 4, 36, 36, 10), WHITE))


@picture("glow", 64, 64)
def glow(p):
    p.pixels[:] = (np.clip(1 - np.hypot(p.x - 32, p.y - 32) / 32, 0, 1) ** 1.5)[..., None]


@picture("fade", 4, 64)
def fade(p):
    p.pixels[:] = ((1 - p.y / 64) ** 2)[..., None]


@picture("rays", 128, 128)
def rays(p):
    beams = np.clip(np.cos(np.arctan2(p.y - 64, p.x - 64) * 12) * 4 + 0.5, 0, 1)
    p.pixels[:] = (beams * np.clip(1 - np.hypot(p.x - 64, p.y - 64) / 64, 0, 1))[..., None]


@picture("bar", 26, 24)
def bar(p):
    body = p.box(0, 0, 26, 24, 12)
    p.gradient(body, WHITE, "#c4c4c4")
    p.flat(body - body.moved(0, -3), BLACK, 0.1)


def _button(p, body, face):
    p.soft(body.moved(0, 3), SHADOW, 0.38, 2.2)
    p.flat(body, mix(face, INK, 0.72) * 0.85)
    inside = body.grown(-1.5)
    p.flat(inside, mix(face, "#6b3c10", 0.34) * 0.88)
    top = inside & inside.moved(0, -5)
    p.gradient(top, np.minimum(rgb(face) * 1.16 + 0.02, 1), rgb(face) * 0.93)
    p.flat(top - top.moved(0, 2), WHITE, 0.38)
    return top


def _round_button(p, face):
    top = _button(p, p.circle(56, 56, 48), face)
    p.flat(top.grown(-4) - top.grown(-5.2), WHITE, 0.2)


for name, colour in BUTTON_FACES.items():
    picture(f"button_{name}", 72, 80)(lambda p, c=colour: _button(p, p.box(8, 8, 64, 72, 18), c))
    picture(f"round_{name}", 112, 112)(lambda p, c=colour: _round_button(p, c))


@picture("ribbon", 160, 80)
def ribbon(p):
    green = BUTTON_FACES["green"]
    tails = p.path("M 4 22 L 46 22 L 46 72 L 4 72 L 17 47 Z").rounded(1.5).symmetric()
    band = p.box(30, 4, 130, 62, 6)
    p.soft((tails | band).moved(0, 2), SHADOW, 0.35, 1.6)
    p.flat(tails.grown(1.5), "#16381f")
    p.gradient(tails, mix(green, BLACK, 0.15), mix(green, BLACK, 0.3))
    p.flat(p.path("M 31 60 L 46 60 L 46 72 Z").symmetric(), "#122e1a")
    p.flat(band.grown(1.5), "#16381f")
    p.gradient(band, rgb(green) * 1.14, rgb(green) * 0.9)
    p.flat(p.box(30, 8, 130, 9.5) | p.box(30, 56.5, 130, 58), GOLD, 0.9)


@picture("stick_base", 200, 200, density=1.5)
def stick_base(p):
    p.flat(p.circle(100, 100, 97), "#2a1c12", 0.38)
    p.flat(p.ring(100, 100, 96, 5), CREAM, 0.9)
    p.flat(p.ring(100, 100, 58, 1.5), CREAM, 0.3)
    arrow = p.line("M 89 28 L 100 17 L 111 28", 6)
    for quarter in range(4):
        p.flat(arrow.turned(90 * quarter), CREAM, 0.9)


@picture("stick_handle", 112, 112)
def stick_handle(p):
    _button(p, p.circle(56, 56, 48), BUTTON_FACES["cream"])
    p.gradient(p.circle(56, 53.5, 30), "#e2cca0", "#fffaea")
