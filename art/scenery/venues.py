"""Show grounds and training facilities."""
import numpy as np

from common.mesh import join
from common.space import rotation
from people import spectators as crowd

from . import palette as P
from .carpentry import flower_box, gable_roof, plaque, window
from .catalogue import prop
from .fences import pennants, pennon, post, sign_board
from .mesh import UP
from .trees import crown

POLE_LENGTH = 4.0
COLOURS = {"red": P.RED, "blue": P.BLUE, "green": P.GREEN * 1.4, "yellow": P.YELLOW}
CLOTHES = [P.RED, P.BLUE, P.YELLOW, P.WHITE, P.GREEN * 1.5, P.PINK, P.SKY, P.ORANGE, P.PURPLE, P.CREAM]
SKINS = [P.paint(code) for code in ("f2c9a4", "e0a97e", "b47c54", "7e5238")]
HAIR = [P.paint(code) for code in ("3a2a20", "6e4526", "d8b060", "a8542c", "c8c4bc")]


def coloured(name):
    return {f"{name}_{key}": dict(colour=colour) for key, colour in COLOURS.items()}


def pick(m, choices):
    return choices[m.rng.integers(len(choices))]


@prop(160, baked=False, variants={**coloured("pole"), "pole_rustic": dict(colour=P.WOOD)})
def pole(m, colour):
    """Lies along x with its axis through the origin."""
    m.skyward = .6
    edges = np.linspace(-POLE_LENGTH / 2, POLE_LENGTH / 2, 8)
    for index, (a, b) in enumerate(zip(edges, edges[1:])):
        m.tube([(a, 0, 0), (b, 0, 0)], .062, colour if index % 2 else P.WHITE, "plaster", 6, P.WHITE if index in (0, 6) else None)


@prop(160, baked=False, variants=coloured("plank"))
def plank(m, colour):
    for index, x in enumerate(np.linspace(-1.6, 1.6, 5)):
        m.box((x, -.11, 0), (.8, .22, .05), P.WHITE if index % 2 else colour, under=True)


def _slatted(m, colour):
    for side, height in ((0, 1.85), (.75, 1.35)):
        post(m, side + .06, height, P.WHITE, .11)
    m.beam((.06, 1.7, 0), (.81, 1.22, 0), .06, .1, colour)
    m.beam((.06, .25, 0), (.81, .25, 0), .06, .1, colour)
    for x in (.25, .44, .63):
        m.box((x, .25, 0), (.1, 1.46 - x * .64, .03), colour if x != .44 else P.WHITE)
    m.box((.8, 0, 0), (.1, .08, .7), P.WHITE)
    flower_box(m, .44, .24, .05, .7)


def _tower(m, colour):
    m.box((.3, 0, 0), (.56, 1.75, .56), P.WHITE, "stone", top=False)
    for y in (0, 1.55):
        m.box((.3, y, 0), (.63, .22, .63), colour, under=True)
    crown(m, [(.3, 2.02, 0, .36)], P.LEAF_DARK, P.LEAF, "primroses", (10,), .24, False)


def _shield(m, colour):
    post(m, .06, 1.9, P.WHITE, .11)
    outline = [(.1, .1), (.95, .1), (.95, 1.15), (.7, 1.55), (.1, 1.75)]
    m.prism(*([(x, y, z) for x, y in outline] for z in (-.03, .03)), colour, "boards")
    m.box((.8, 0, 0), (.1, .1, .7), P.WHITE)
    for yaw in (0, 180):
        with m.at(.53, yaw=yaw):
            plaque(m, 0, .9, 0, .6, "horseshoe", P.WHITE, colour)


@prop(160, variants={f"wings_{style}_{key}": dict(wing=wing, colour=colour) for key, colour in COLOURS.items()
                     for style, wing in (("slatted", _slatted), ("tower", _tower), ("shield", _shield))})
def wings(m, wing, colour):
    """The pair of uprights that carry a pole between them."""
    for yaw in (0, 180):
        with m.at(yaw=yaw), m.at(POLE_LENGTH / 2):
            wing(m, colour)


@prop(110)
def filler_flowers(m):
    m.box((0, 0, 0), (3.4, .24, .3), P.WHITE, "boards")
    crown(m, [(x, .3, 0, .22) for x in np.linspace(-1.5, 1.5, 8)], P.LEAF_DARK, P.LEAF, "roses", (34,), .2, False)


@prop(160)
def filler_wall(m):
    m.box((0, 0, 0), (3.8, .5, .3), P.TERRACOTTA, "stone", top=False)
    m.box((0, .5, 0), (3.86, .07, .36), P.WHITE, under=True)


@prop(160)
def filler_gate(m):
    for y in (.12, .45):
        m.beam((-1.9, y, 0), (1.9, y, 0), .05, .07, P.WHITE)
    for index, x in enumerate(np.linspace(-1.8, 1.8, 19)):
        m.panel(x, 0, .03, .12, .6, P.WHITE if index % 2 else P.BLUE, both=True)


@prop(160, baked=False, shadow=False)
def water_tray(m):
    m.box((0, 0, 0), (3.6, .06, 1.4), P.BLUE, "plaster")
    m.floor(0, .07, 0, 3.4, 1.2, P.WATER * 1.2)


def spectator(m, x, y, z, seated, like=None):
    """A simple figure, seen only from across the ring. It takes the colours of `like`, one of the painted crowd."""
    with m.at(x, y, z, m.rng.normal(0, 18), scale=m.rng.uniform(.9, 1.06)):
        hip, skin, hair, shirt = 0 if seated else .82, pick(m, SKINS), pick(m, HAIR), pick(m, CLOTHES)
        trousers = pick(m, (P.SLATE * .5, P.BLUE * .4, P.OLD_WOOD))
        if like:
            skin, hair, shirt, trousers = map(P.paint, like.colours())
        if not m.fine:
            m.box((0, hip, 0), (.46, .6, .26), shirt, "plaster", .7, False)
            m.blob((0, hip + .72, 0), np.ones(3) * .18, (skin + hair) / 2, points=6)
        else:
            with m.at(scale=np.array([1, 1, .68])):
                m.lathe((0, hip, 0), [(.21, 0), (.25, .45), (.06, .6)], shirt, sides=5)
            m.blob((0, hip + .71, 0), (.14, .16, .14), lambda p: P.mix(skin, hair, (p[:, 1] - hip - .74 - p[:, 2] * .8) * 14 + .5), points=11)
        if not seated:
            for side in (-1, 1):
                m.tube([(side * .1, -.05, 0), (side * .09, hip + .05, 0)], [.07, .11], trousers, sides=3)
                if m.fine:
                    m.tube([(side * .29, hip, .04), (side * .22, hip + .47, 0)], [.045, .07], shirt * .85, sides=3)
        elif m.fine:
            m.box((0, -.35, .22), (.34, .45, .26), trousers, "plaster")


def _standing_places():
    return [(x + z * .4, 0, z) for x, z in zip(np.linspace(-2.6, 2.6, 7), np.sin(np.arange(7) * 2.4) * .4)]


def _painted_spectators(model):
    figures = (crowd.figure(number, seated=False).moved(place, rotation(yaw=-6 * place[0]), 1 - .04 * (number % 3))
               for number, place in enumerate(_standing_places()))
    return join(figures), crowd.add_material(model)


@prop(26, 45, 200, baked=False, close=_painted_spectators)
def spectators(m):
    """Seven people standing along x, looking toward +z."""
    for place, person in zip(_standing_places(), crowd.CROWD):
        spectator(m, *place, False, person)


@prop(45, 600, variants=coloured("grandstand"))
def grandstand(m, colour):
    """Fourteen metres of seats under a striped awning, with its crowd."""
    width, rows = 14., 4
    for row in range(rows):
        m.box((0, -.2, 1.5 - row), (width, .9 + row * .55, 1), P.PALE_WOOD, "boards", step=3.5)
    m.box((0, -.2, -2.05), (width, 3.6, .1), P.WHITE, "boards")
    m.box((0, -.2, 2.6), (width, 1, .08), colour, "boards")
    for x in np.linspace(-width / 2, width / 2, 4):
        m.box((x, -.2, 2.55), (.14, 4.9, .14), P.WHITE, top=False)
        m.box((x, -.2, -2.05), (.14, 6.9, .14), P.WHITE)
        pennon(m, x, 6.7, colour, 1, -2.05)
    for index, x in enumerate(np.arange(-width / 2 - .5, width / 2 + .5)):
        cloth = P.WHITE if index % 2 else colour
        m.face([(x, 4.6, 3), (x + 1, 4.6, 3), (x + 1, 5.6, -2.3), (x, 5.6, -2.3)], cloth, both=True)
        m.face([(x, 4.6, 3), (x, 4.35, 3), (x + .5, 4.2, 3), (x + 1, 4.35, 3), (x + 1, 4.6, 3)], cloth, both=True)
    for x in (-4.7, 0, 4.7):
        flower_box(m, x, .8, 2.62, 1.6)
    seats = np.random.default_rng(3)
    for row in range(rows):
        for x in np.arange(-6.4, 6.5, .85):
            if seats.random() < .72:
                m.rng = np.random.default_rng(seats.integers(1 << 30))
                spectator(m, x + seats.uniform(-.15, .15), .7 + row * .55, 1.7 - row, True)
    m.solid((0, 2.5, .3), (width, 5, 4.8))


@prop(600, variants=coloured("tent"))
def tent(m, colour):
    sides = 12
    ring = lambda index, radius, y: np.array([radius * np.sin(index * 2 * np.pi / sides), y, radius * np.cos(index * 2 * np.pi / sides)])
    for i in range(sides):
        cloth = colour if i % 2 else P.WHITE
        for (r0, y0), (r1, y1) in (((3.3, 2.4), (1.3, 3.5)), ((1.3, 3.5), (0.02, 4.9))):
            m.face([ring(i, r0, y0), ring(i + 1, r0, y0), ring(i + 1, r1, y1), ring(i, r1, y1)], cloth)
        m.face([ring(i, 3.3, 2.4), ring(i, 3.3, 2.15), ring(i + .5, 3.2, 1.98), ring(i + 1, 3.3, 2.15), ring(i + 1, 3.3, 2.4)], cloth, both=True)
        m.face([ring(i, 3, -.3), ring(i + 1, 3, -.3), ring(i + 1, 3, 2.55), ring(i, 3, 2.55)], P.WHITE if i % 2 else P.CREAM)
    m.face([(-.8, 0, 3.02), (.8, 0, 3.02), (0, 2.1, 3.02)], P.GLOOM * 2)
    m.tube([(0, 4.8, 0), (0, 5.8, 0)], .03, P.WHITE, sides=3)
    pennon(m, 0, 5.8, colour)
    m.solid((0, 1.5, 0), (5.2, 3, 5.2))


@prop(400)
def judges_hut(m):
    for x in (-1.6, 1.6):
        for z in (-1.1, 1.1):
            m.box((x, -.2, z), (.2, 1.8, .2), P.WHITE, top=False)
    m.box((0, 1.5, 0), (3.6, 2.4, 2.6), P.WHITE, "boards", top=False, under=True, step=1.2)
    for yaw in (90, 270):
        with m.at(yaw=yaw):
            m.face([(-1.3, 3.9, 1.8), (1.3, 3.9, 1.8), (0, 4.9, 1.8)], P.WHITE, "boards")
            window(m, 0, 2.5, 1.8, 1.4, 1)
    gable_roof(m, 3.6, 2.6, 3.9, 4.9, P.GREEN, .4)
    for x in (-1.15, 0, 1.15):
        window(m, x, 2.45, 1.3, .9, 1, flowers="roses")
    plaque(m, 0, 1.75, 1.32, .7, "cup", P.GREEN)
    for step in range(5):
        m.box((3.2 - step * .3, -.1, 0), (.3, .42 + step * .3, 1), P.PALE_WOOD)
    m.solid((0, 2, 0), (3.6, 4, 2.6))


@prop(260, baked=False, variants=coloured("arena_board"))
def arena_board(m, colour):
    """Three metres of the boarding round a ring."""
    m.skyward = .6
    m.box((0, -.1, 0), (3, 1, .08), P.WHITE, "boards", top=False)
    m.beam((-1.5, .92, 0), (1.5, .92, 0), .16, .07, colour)
    m.box((1.5, -.1, 0), (.16, 1.2, .2), P.WHITE)
    for yaw in (0, 180):
        with m.at(yaw=yaw):
            m.panel(0, .25, .06, 2, .48, colour)
            m.emblem("horseshoe", (0, .49, .08), .38, P.WHITE)
    m.solid((0, .6, 0), (3, 1.2, .3))


@prop(400, variants={"start_arch": dict(colour=P.GREEN * 1.3, finish=False), "finish_arch": dict(colour=P.RED, finish=True),
                     "sprint_arch": dict(colour=P.YELLOW, finish=False)})
def race_arch(m, colour, finish):
    """Spans sixteen metres."""
    for x in (-8.4, 8.4):
        for band in range(6):
            m.box((x, band - .2, 0), (.7, 1, .7), P.WHITE if band % 2 else colour, "boards", top=False)
        m.box((x, 5.8, 0), (.9, 1.3, .9), colour, "boards", under=True)
        m.box((x, 7.1, 0), (1.2, .9, 1.2), P.WHITE, "tiles", 0., False, True)
        m.tube([(x, 7.9, 0), (x, 9.1, 0)], .03, P.WHITE, sides=3)
        pennon(m, x, 9.1, colour, 1.3)
        m.solid((x, 3, 0), (.7, 6, .7))
    for row in range(2):
        for index, x in enumerate(np.arange(-7.75, 8, .5)):
            m.panel(x, 5.9 + row * .5, 0, .5, .5, P.WHITE if (index + row * finish) % 2 else P.IRON if finish else colour, both=True)
    sign_board(m, 5.7, 4.2, 1.4, colour, ("horseshoe", "cup" if finish else "horseshoe", "horseshoe"))
    for side in (-1, 1):
        pennants(m, (side * 8, 5.7, 0), (side * 2.1, 5.7, 0), .5, 10)


@prop(130, baked=False, variants={"marker_red": dict(colour=P.RED), "marker_white": dict(colour=P.WHITE),
                                  "marker_yellow": dict(colour=P.YELLOW)})
def marker(m, colour):
    m.tube([(0, -.2, 0), (0, 2, 0)], .035, P.WHITE, sides=4)
    pennon(m, .03, 2, colour, .75)


@prop(140, baked=False, shadow=False)
def rope_line(m):
    """Six metres of stake and rope, to line a course."""
    m.box((3, -.2, 0), (.08, 1.25, .08), P.WHITE)
    m.tube([(-3, .95, 0), (-1, .8, 0), (1, .8, 0), (3, .95, 0)], .022, P.WHITE, sides=3)


@prop(300)
def horse_pool(m):
    """A round wading pool, twelve metres across. The water is not part of it: it stands 0.55 m deep."""
    m.lathe((0, 0, 0), [(6.6, -.2), (6.6, .65)], P.STONE, "stone", 24)
    m.lathe((0, 0, 0), [(6.6, .65), (6.7, .65), (6.7, .78), (5.95, .78), (5.95, .65)], P.WHITE, sides=24)
    m.lathe((0, 0, 0), [(6, .7), (6, .03), (3, .03), (0, .03)], P.SKY, "tiles", 24)
    for angle in range(120, 241, 30):
        with m.at(yaw=angle):
            m.box((0, .7, 6.35), (.16, 2.9, .16), P.WHITE, top=False)
            m.beam((-1.9, 3.6, 6.35), (1.9, 3.6, 6.35), .12, .18, P.WHITE, caps=True)
            for x in (-1.1, 0, 1.1):
                m.beam((x, 3.75, 5.5), (x, 3.75, 7.1), .08, .12, P.WHITE, caps=True)
            crown(m, [(0, 3.7, 6.35, .55), (.1, 2.9, 6.4, .35)], P.LEAF_DARK, P.LEAF, "roses", (14,), .4, False)


@prop(300)
def horse_walker(m):
    """A round pen, twelve metres across, under a ring of roof; its turning arms are a prop of their own."""
    sides = 12
    m.lathe((0, 0, 0), [(6, -.1), (5.9, .05), (3, .05), (0, .05)], P.paint("e2c890"), sides=sides * 2)
    m.lathe((0, 0, 0), [(6.9, 4.1), (5, 4.9), (5, 4.75), (6.9, 3.95), (6.9, 4.1)], P.GREEN, "tiles", sides)
    for index in range(sides):
        with m.at(yaw=index * 360 / sides):
            half = 6 * np.tan(np.pi / sides)
            if index % 2:
                m.box((half, -.2, 6), (.18, 4.5, .18), P.WHITE, top=False)
            else:
                post(m, half, 1.2, P.WHITE, .16, 6)
            m.box((0, -.1, 6), (half * 2, .55, .06), P.WOOD, "boards")
            m.beam((-half, 1, 6), (half, 1, 6), .06, .12, P.WHITE)
    for yaw in (45, 135):
        with m.at(yaw=yaw):
            m.beam((-5.2, 4.8, 0), (5.2, 4.8, 0), .14, .18, P.WHITE)
    m.lathe((0, 0, 0), [(0, 4.3), (.45, 4.3), (.45, 5), (0, 5.4)], P.GREEN)


@prop(300, baked=False)
def horse_walker_arms(m):
    """Hangs over the middle of the walker and turns about y."""
    for yaw in range(0, 360, 90):
        with m.at(yaw=yaw):
            m.beam((0, 4.3, 0), (0, 3.7, 5.4), .08, .1, P.ZINC)
            for z in (3.7, 5.3):
                m.tube([(0, 1.2, z), UP * (4.3 - z / 9) + (0, 0, z)], .025, P.ZINC, sides=3)
            m.box((0, .9, 4.5), (.04, .7, 1.7), P.GREEN, "boards", under=True)
