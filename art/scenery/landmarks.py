"""What tells one show ground from another: a castle, a stadium, mountains, and the ornaments of a ring."""
import numpy as np

from . import palette as P
from .carpentry import flower_box, gable_roof, plaque, walls, window
from .catalogue import prop
from .fences import pennon
from .trees import crown
from .venues import CLOTHES, HAIR, SKINS, pick, spectator

ASHLAR = P.paint("eadfc6")
SNOW = P.paint("f2f6ff")


def _turret(m, x, z, radius, height):
    m.lathe((x, 0, z), [(radius * 1.1, -3), (radius, height * .4), (radius, height), (radius * 1.18, height + .8),
                        (radius * 1.18, height + 2)], ASHLAR, "stone", 10)
    top = height + 2 + radius * 3
    m.lathe((x, 0, z), [(radius * 1.35, height + 1.8), (radius * .55, height + 2 + radius * 1.4), (0, top)], P.SLATE, "tiles", 10)
    m.tube([(x, top - .3, z), (x, top + 2.6, z)], .07, P.WHITE, sides=3)
    pennon(m, x, top + 2.6, P.RED, 2.8, z)
    for y in np.arange(4, height - 1, 4):
        m.panel(x, y, z + radius * 1.06, .8, 1.8, P.GLASS * .4)


@prop(900, baked=False)
def castle(m):
    """Fifty metres wide."""
    for x, z, width, depth, eaves, ridge, yaw in ((0, 0, 42, 11, 11, 16.5, 0), (0, 1, 16, 12, 15, 21, 90)):
        with m.at(x, 0, z, yaw=yaw):
            m.box((0, -3, 0), (width, eaves + 3, depth), ASHLAR, "stone", top=False)
            for side in (90, 270):
                with m.at(yaw=side):
                    m.face([(-depth / 2, eaves, width / 2), (depth / 2, eaves, width / 2), (0, ridge, width / 2)], ASHLAR, "stone")
            gable_roof(m, width, depth, eaves, ridge, P.SLATE)
    for y in (2.4, 6.8):
        for x in (-17, -13.5, -10, 10, 13.5, 17):
            window(m, x, y, 5.55, 1.5, 2.6)
    for x in (-2.6, 0, 2.6):
        window(m, x, 8.4, 9.05, 1.5, 3.2)
    m.panel(0, 0, 9.1, 3.6, 5.4, P.DARK_WOOD, "boards")
    plaque(m, 0, 15.4, 9.1, 3, "cup", P.RED)
    for side in (-1, 1):
        _turret(m, side * 22, 4, 3.3, 14)
        _turret(m, side * 6.6, 8.6, 1.7, 17)
    _turret(m, -9, -6, 3.6, 24)


@prop(400)
def clubhouse(m):
    """A timber lodge behind a veranda."""
    walls(m, 22, 9, 6.4, 10, P.HONEY, "boards")
    gable_roof(m, 22, 9, 6.4, 10, P.BARN_RED, .8)
    m.box((0, 3.1, 5.8), (22, .25, 2.8), P.WHITE, under=True)
    m.beam((-11, 4.3, 7.1), (11, 4.3, 7.1), .1, .12, P.WHITE)
    for x in np.linspace(-10.8, 10.8, 7):
        m.box((x, -.3, 7.05), (.22, 4.6, .22), P.WHITE)
    for x in np.linspace(-9, 9, 6):
        for y in (1, 4.1):
            window(m, x, y, 4.5, 1.7, 1.6, P.GREEN)
        flower_box(m, x, 3.7, 7.1, 2.2)
        spectator(m, x + m.rng.uniform(-1.2, 1.2), 3.35, 6.4, False)
    m.box((0, 9, 0), (2.8, 3.6, 2.8), P.WHITE, "boards", top=False)
    m.box((0, 12.6, 0), (3.6, 2.6, 3.6), P.BARN_RED, "tiles", 0., False, True)
    m.emblem("clock", (0, 11.4, 1.45), 2)
    m.solid((0, 4, 1), (22, 8, 12))


def _far_spectator(m, x, y, z):
    """A card for the body and one for the head, which is all that shows across a stadium."""
    m.face([(x - .3, y, z), (x + .3, y, z), (x + .22, y + .66, z - .2), (x - .22, y + .66, z - .2)], pick(m, CLOTHES))
    m.face([(x, y + .6, z - .15), (x + .17, y + .8, z - .2), (x, y + 1.02, z - .25), (x - .17, y + .8, z - .2)],
           P.mix(pick(m, SKINS), pick(m, HAIR), .3))


@prop(32, 600, baked=False)
def tribune(m):
    """Sixteen metres of a stadium's seats under a cantilevered roof; sections join side by side."""
    width, rows, navy = 16., 9, P.BLUE * .35
    m.box((0, -.2, 5), (width, 2.2, .2), navy)
    for x in (-4, 4):
        m.panel(x, .6, 5.12, 6.4, 1.1, P.WHITE)
        for offset, emblem in ((-1.6, "horseshoe"), (0, "cup"), (1.6, "horseshoe")):
            m.emblem(emblem, (x + offset, 1.15, 5.16), .9, P.BLUE)
    for row in range(rows):
        y, z = 1.7 + row * .7, 4.4 - row
        m.box((0, -.2, z), (width, y + .2, 1), P.BLUE * (.75 if row % 2 else .55))
        for seat, x in enumerate(np.arange(-7.2, 7.3, .8)):
            m.rng = np.random.default_rng(row * 100 + seat)
            if abs(x) > .5 and m.rng.random() < .86:
                spectator(m, x, y, z + .2, True) if m.fine and row < 3 else _far_spectator(m, x, y, z + .2)
    m.box((0, -.2, -4.2), (width, 11, .2), navy)
    m.face([(-8, 12.4, 2.5), (8, 12.4, 2.5), (8, 10.7, -4.3), (-8, 10.7, -4.3)], P.WHITE, both=True)
    m.box((0, 12, 2.5), (width, .8, .15), P.WHITE, under=True)
    for x, colour in ((-4, P.YELLOW), (4, P.RED)):
        m.beam((x * 1.95, 8, -4), (x * 1.95, 12, 2.3), .2, .3, P.WHITE)
        m.tube([(x, 12.6, 2.5), (x, 15.4, 2.5)], .05, P.WHITE, sides=3)
        pennon(m, x, 15.4, colour, 1.8, 2.5)
    m.solid((0, 5, .4), (width, 10, 9.4))


@prop(600, baked=False, shadow=False)
def floodlight(m):
    """The lamps are centred 26 m up; their glow is the scene's to add."""
    m.tube([(0, -.3, -.5), (0, 25, -.5)], [.55, .28], P.ZINC, sides=5)
    m.box((0, 24.2, -.3), (6, 3.6, .5), P.IRON, under=True)
    for x in np.linspace(-2.1, 2.1, 4):
        for y in (24.6, 26.2):
            m.panel(x, y, 0, 1.1, 1.2, P.UNTINTED)


@prop(1500, baked=False, shadow=False)
def mountain(m):
    """A snowy peak at a fiftieth of its size, which keeps its faces whole: place it scaled up."""
    rings, sides = 7, 14
    ridges = m.rng.uniform(.72, 1.2, sides)
    points = np.zeros((rings + 1, sides, 3))
    for ring, share in enumerate(np.linspace(0, 1, rings + 1)):
        angles = (np.arange(sides) + m.rng.uniform(-.25, .25, sides)) * 2 * np.pi / sides
        radius = 120 * (1 - share) ** 1.25 * ridges * m.rng.uniform(.9, 1.1, sides)
        height = 100 * share - 10 + m.rng.uniform(-4, 4, sides) * (0 < ring < rings)
        points[ring] = np.stack([radius * np.sin(angles), height, radius * np.cos(angles)], 1)
    for ring in range(rings):
        for side in range(sides):
            a, b = points[ring, [side, (side + 1) % sides]]
            d, c = points[ring + 1, [side, (side + 1) % sides]]
            for corners in ((a, b, c), (a, c, d))[:1 + (ring + 1 < rings)]:
                snowy = np.mean(corners, 0)[1] + m.rng.uniform(-10, 10) > 38
                m.face(np.array(corners) / 50, SNOW if snowy else P.SLATE * .6)


@prop(200)
def fountain(m):
    m.lathe((0, 0, 0), [(2.5, -.1), (2.5, .5), (2.2, .5), (2.2, .3)], ASHLAR, "stone", 12)
    m.lathe((0, 0, 0), [(2.25, .36), (0, .36)], P.WATER, sides=12)
    m.lathe((0, 0, 0), [(.5, .3), (.22, .7), (.22, 1.3), (1.1, 1.6), (1.1, 1.7), (.15, 1.62), (.12, 2.3), (.55, 2.5), (.5, 2.58),
                        (.1, 2.55), (0, 3.1)], ASHLAR, sides=8)
    m.lathe((0, 0, 0), [(1, 1.69), (0, 1.69)], P.WATER, sides=8)


@prop(200, baked=False)
def topiary(m):
    """A clipped cone in a white tub."""
    m.box((0, 0, 0), (.6, .5, .6), P.WHITE, "boards", 1.15)
    m.lathe((0, 0, 0), [(.1, .5), (.48, .65), (.38, 1.2), (0, 2.2)], lambda p: P.mix(P.LEAF_DARK, P.LEAF, p[:, 1] / 2), "leaves", 7)


@prop(200, baked=False)
def flower_bed(m):
    """A kerbed round of flowers, five metres across."""
    m.lathe((0, 0, 0), [(2.6, -.1), (2.6, .2), (2.4, .2)], P.WHITE, sides=14)
    m.lathe((0, 0, 0), [(2.4, .18), (1.2, .4), (0, .45)], P.LEAF_DARK, "leaves", 14)
    for radius, count, picture in ((1.9, 9, "roses"), (.9, 4, "primroses")):
        angles = np.arange(count) * 2 * np.pi / count
        crown(m, [(radius * np.sin(a), .75 - radius * .2, radius * np.cos(a), .36) for a in angles], P.LEAF_DARK, P.LEAF, picture,
              (count * 4,), .46, False)


@prop(260, baked=False, shadow=False)
def sailing_boat(m):
    """Floats on water at its origin."""
    outline = [(-.75, -2.2), (-.95, 0), (-.6, 1.5), (0, 2.6), (.6, 1.5), (.95, 0), (.75, -2.2)]
    m.prism([(x * .7, -.2, z * .88) for x, z in outline], [(x, .55, z) for x, z in outline], P.WHITE, "boards")
    m.tube([(0, .5, .6), (0, 6.6, .6)], .05, P.WOOD, sides=3)
    m.skyward = .6
    m.face([(0, 1.2, .5), (.6, 1.3, -2.3), (0, 6.4, .5)], P.WHITE, both=True)
    m.face([(0, .8, 2.5), (.4, 1, .7), (0, 5.4, .7)], P.RED, both=True)
