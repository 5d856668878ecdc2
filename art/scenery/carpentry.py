"""What buildings are made of: walls, roofs, windows and doors. Wall fittings face +z."""
import numpy as np

from . import palette as P
from .mesh import UP


def walls(m, width, depth, eaves, ridge, colour, skin="plaster", plinth=.6, front=True):
    """Four walls on a stone plinth, with gables at both ends of a ridge along x."""
    for yaw, length, reach in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        if yaw == 0 and not front:
            continue
        with m.at(yaw=yaw):
            m.panel(0, 0, reach / 2, length, eaves, colour, skin, step=2.4)
            m.box((0, -.5, reach / 2), (length + .14, plinth + .5, .14), P.STONE, "stone")
            if yaw % 180:
                m.face([(-length / 2, eaves, reach / 2), (length / 2, eaves, reach / 2), (0, ridge, reach / 2)], colour, skin)


def roof(m, length, outline, colour, fascia=P.WHITE):
    """A roof along x over the (z, y) `outline`, which runs from the front eaves to the back."""
    half, thick = length / 2, UP * .16
    weathered = lambda p: colour * (1 + .09 * np.sin(p[:, :1] * 1.7 + p[:, 1:2] * 2.3) + .05 * (p[:, 1:2] - outline[0][1] - 1))
    for (z0, y0), (z1, y1) in zip(outline, outline[1:]):
        under = np.array([(-half, y0, z0), (half, y0, z0), (half, y1, z1), (-half, y1, z1)])
        m.face(under + thick, weathered, "tiles", step=3.5)
        m.face(under[::-1], P.WOOD, "boards")
        for x in (-half, half):
            m.beam((x, y0 + .05, z0), (x, y1 + .05, z1), .1, .3, fascia)
    for z, y in (outline[0], outline[-1]):
        m.beam((-half - .05, y + .04, z), (half + .05, y + .04, z), .08, .22, fascia, caps=True)
    z, y = max(outline, key=lambda point: point[1])
    m.beam((-half - .08, y + .17, z), (half + .08, y + .17, z), .26, .16, colour * .8, caps=True)


def gable_roof(m, width, depth, eaves, ridge, colour, overhang=.5, fascia=P.WHITE):
    low = eaves - (ridge - eaves) / (depth / 2) * overhang
    roof(m, width + 2 * overhang, [(depth / 2 + overhang, low), (0, ridge), (-depth / 2 - overhang, low)], colour, fascia)


def flower_box(m, x, y, z, width, picture="roses"):
    m.box((x, y - .22, z + .13), (width, .22, .26), P.DARK_WOOD, under=True)
    for offset in np.linspace(-width / 2 + .18, width / 2 - .18, max(2, int(width / .28))):
        m.card(picture, (x + offset, y + .07, z + .24 + m.rng.uniform(0, .06)), (.27, 0, m.rng.uniform(-.1, .1)), (0, .25, -.08),
               normals=(0, .8, .6))


def window(m, x, y, z, width=.9, height=1.1, shutters=None, flowers=None):
    m.panel(x, y - .09, z + .03, width + .18, height + .18, P.WHITE)
    glass = lambda p: P.mix(P.GLASS * .35, P.GLASS * 1.4, (p[:, 1] - y) / height)
    for column in (-1, 1):
        for row in (0, 1):
            m.panel(x + column * (width / 4 + .012), y + row * (height / 2 + .025), z + .06, width / 2 - .03, height / 2 - .03, glass)
        if shutters is not None:
            m.panel(x + column * (width * .75 + .1), y - .05, z + .05, width * .45, height + .1, shutters, "boards")
    if flowers and m.fine:
        flower_box(m, x, y - .08, z, width + .2, flowers)


def braced_door(m, x, y, z, width, height, colour, frame=P.WHITE):
    """A boarded door with a frame and a cross."""
    m.panel(x, y, z + .05, width, height, colour, "boards")
    left, right, bar = x - width / 2, x + width / 2, min(.16, width * .09)
    for edge in (left + bar / 2, right - bar / 2):
        m.panel(edge, y, z + .1, bar, height, frame)
    for level in (y, y + height - bar):
        m.panel(x, level, z + .1, width - 2 * bar, bar, frame)
    for a, b, out in ((y, y + height - bar * 1.4, .07), (y + height - bar * 1.4, y, .085)):
        m.face([(left, a, z + out), (right, b, z + out), (right, b + bar * 1.4, z + out), (left, a + bar * 1.4, z + out)], frame)


def plaque(m, x, y, z, size, emblem, colour, ink=P.BRASS):
    turn = np.linspace(0, 2 * np.pi, 12, endpoint=False)
    for radius, out, tint in ((size * .56, .05, P.WHITE), (size * .5, .08, colour)):
        m.face([(x + radius * np.cos(t), y + radius * np.sin(t), z + out) for t in turn], tint)
    m.emblem(emblem, (x, y, z + .11), size * .72, ink)


def cupola(m, y, colour, size=1.2):
    m.box((0, y - .6, 0), (size, size + .6, size), P.WHITE, "boards", top=False)
    for yaw in range(0, 360, 90):
        with m.at(yaw=yaw):
            for slat in range(3):
                m.panel(0, y + size * (.3 + .19 * slat), size / 2 + .03, size * .6, size * .11, P.GLOOM * 2)
    m.box((0, y + size, 0), (size * 1.45, size * .3, size * 1.45), colour, "tiles", .55, False, True)
    m.box((0, y + size * 1.3, 0), (size * .8, size * .65, size * .8), colour, "tiles", 0., False)
    top = y + size * 1.9
    m.tube([(0, top, 0), (0, top + .8, 0)], .025, P.IRON, sides=3)
    m.face([(-.45, top + .5, 0), (.25, top + .53, 0), (.25, top + .6, 0), (-.45, top + .66, 0)], P.BRASS, both=True)
    m.face([(.22, top + .42, 0), (.5, top + .57, 0), (.22, top + .72, 0)], P.BRASS, both=True)


def lantern(m, x, y, z):
    m.box((x, y, z), (.17, .3, .17), P.paint("ffe9a8"), "plaster", 1.45, False, True)
    m.box((x, y + .3, z), (.36, .17, .36), P.IRON, "plaster", .1, False, True)
