"""Bushes, hedges, flowers, grass and rocks."""
import numpy as np

from common.space import unit

from . import palette as P
from .catalogue import prop
from .mesh import UP
from .trees import crown


@prop(30, 130, baked=False, variants={
    "bush": dict(picture="spray", tinted=True), "rose_bush": dict(picture="roses", tinted=False),
    "flowering_bush": dict(picture="primroses", tinted=False)})
def bush(m, picture, tinted):
    lumps = [(0, .62, 0, .8), (.7, .4, .2, .58), (-.6, .42, -.2, .6)]
    crown(m, lumps, P.paint("427438"), P.paint("92c04a"), picture, (20, 10), .46, tinted)


@prop(50, 420, baked=False)
def hedge(m):
    """Four metres of hedge along x."""
    shade = lambda p: P.mix(P.LEAF_DARK * .8, P.paint("7fb044"), p[:, 1] / 1.7)
    outline = [(.6, -.3), (.72, 1.0), (.36, 1.55), (-.36, 1.55), (-.72, 1.0), (-.6, -.3)]
    stations = np.linspace(-2.1, 2.1, 4 if m.fine else 2)
    swell = [1, 1.1, .94, 1] if m.fine else [1.04, 1.04]
    rings = np.array([[(x, y * s, z * s) for z, y in outline] for x, s in zip(stations, swell)])
    normals = lambda p: unit((p - (0, .4, 0)) * (0, 1, 1) + UP * .4)
    m.sheet(rings[::-1], normals(rings[::-1]), shade, "leaves")
    m.face(rings[0], shade, "leaves")
    m.face(rings[-1][::-1], shade, "leaves")
    for index in range(26 if m.fine else 0):
        angle = (index * .618 % 1 - .5) * 3.4
        spot = np.array([-2 + index / 25 * 4, .85 + .66 * np.cos(angle), .66 * np.sin(angle)])
        m.puff("spray", spot, m.rng.uniform(.36, .48), shade(spot[None]) * 1.4, normals(spot))
    m.solid((0, 1.5, 0), (4, 3, 1.2))


def clump(m, picture, width, height, cards=3, spread=0., colour=P.UNTINTED, base=(0, 0, 0)):
    """Upright cards, lit like the ground they grow from."""
    for angle in np.arange(cards) * np.pi / min(cards, 3) + m.rng.random():
        along = np.array([np.cos(angle), 0, np.sin(angle)])
        lean = np.cross(along, UP) * m.rng.uniform(-.25, .25)
        rise = (UP + lean) * height / 2 * m.rng.uniform(.85, 1.15)
        m.card(picture, base + m.rng.uniform(-spread, spread, 3) * (1, 0, 1) + rise - UP * .04, along * width / 2, rise,
               colour, UP)


@prop(62, shadow=False, baked=False, variants={
    "daisies": dict(picture="daisies", height=.5), "poppies": dict(picture="poppies", height=.62),
    "buttercups": dict(picture="buttercups", height=.48), "lupins": dict(picture="lupins", height=.95)})
def flowers(m, picture, height):
    clump(m, picture, height * 1.15, height, 9, .75)


@prop(30, shadow=False, baked=False)
def grass_tuft(m):
    """Pale, to be tinted like the ground it stands on."""
    clump(m, "grass", .7, .38, 12, 1.1, lambda p: P.mix(P.paint("b4c4bc"), P.UNTINTED, p[:, 1] / .3))


@prop(90, shadow=False, baked=False)
def reeds(m):
    clump(m, "reeds", 1.4, 1.6, 4, .45)


@prop(70, shadow=False, baked=False)
def water_lilies(m):
    m.card("lilies", (0, .03, 0), (.9, 0, 0), (0, 0, -.9))


@prop(140, variants={"rock": dict(size=.55), "boulder": dict(size=1.35)})
def rock(m, size):
    mossy = lambda p: P.mix(P.ROCK * .8, P.paint("c2c2a4"), p[:, 1] / size)
    m.blob((0, size * .2, 0), np.array([1, .72, .82]) * size, mossy, points=20, lumps=.16)
    m.blob((size * .95, 0, size * .45), np.array([.5, .42, .45]) * size, mossy, points=10, lumps=.16)
    if size > 1:
        m.solid((0, size / 2, 0), (size * 1.6, size, size * 1.3))


@prop(70)
def stump(m):
    m.lathe((0, 0, 0), [(.55, -.1), (.38, .15), (.34, .5)], P.BARK, "boards", 7)
    m.lathe((0, 0, 0), [(.34, .5), (0, .52)], P.PALE_WOOD, sides=7)
