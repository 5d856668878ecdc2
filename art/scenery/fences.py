"""Fences, walls, gateways and the rustic obstacles. All run along x, centred on the origin."""
import numpy as np

from . import palette as P
from .catalogue import prop
from .mesh import UP
from .plants import clump
from .trees import crown

SECTION = 3.0


def post(m, x, height, colour, width=.14, z=0.):
    m.box((x, -.25, z), (width, height + .25, width), colour, top=False)
    m.box((x, height, z), (width, width * .4, width), colour, taper=0., top=False)


@prop(45, 260, baked=False, variants={
    "white_fence": dict(colour=P.WHITE, rails=(.42, .8, 1.18)), "rail_fence": dict(colour=P.WOOD, rails=(.52, 1.08))})
def fence(m, colour, rails):
    """One section, with its post at the end where the next one starts."""
    half, m.skyward = SECTION / 2, .8
    if m.fine:
        post(m, half, rails[-1] + .18, lambda p: P.mix(colour * .6, colour, p[:, 1] + .25))
    else:
        m.box((half, -.25, 0), (.16, rails[-1] + .45, .16), colour, top=False)
    for y in rails:
        if m.fine:
            m.beam((-half, y, 0), (half, y, 0), .05, .13, colour)
        else:
            m.panel(0, y - .07, 0, SECTION, .14, colour, both=True)
    m.solid((0, .7, 0), (SECTION, 1.4, .3))


@prop(120, baked=False, variants={"white_post": dict(colour=P.WHITE), "rail_post": dict(colour=P.WOOD)})
def end_post(m, colour):
    m.skyward = .8
    post(m, 0, 1.48, lambda p: P.mix(colour * .6, colour, p[:, 1] + .25), .2)


@prop(110, baked=False)
def picket_fence(m):
    m.skyward = .8
    for y in (.25, .65):
        m.beam((-1.5, y, -.03), (1.5, y, -.03), .04, .07, P.WHITE * .8)
    for x in np.arange(-1.4, 1.5, .2):
        m.face([(x - .055, -.1, 0), (x + .055, -.1, 0), (x + .055, .82, 0), (x, .92, 0), (x - .055, .82, 0)], P.WHITE, both=True)
    m.solid((0, .7, 0), (SECTION, 1.4, .2))


@prop(300)
def stone_wall(m):
    m.box((0, -.3, 0), (3.04, 1.25, .56), P.STONE, "stone", top=False)
    m.box((0, .95, 0), (3.04, .14, .68), P.STONE * .9, "stone", under=True)
    m.solid((0, .55, 0), (SECTION, 1.1, .6))


@prop(160)
def stone_pillar(m):
    pillar(m, 0, 1.6)
    m.blob((0, 1.95, 0), np.ones(3) * .22, P.STONE, points=20)


def pillar(m, x, height):
    m.box((x, -.3, 0), (.8, height + .3, .8), P.STONE, "stone", top=False)
    m.box((x, height, 0), (.96, .14, .96), P.CREAM * .85, "plaster", under=True)
    m.solid((x, 1.5, 0), (.8, 3, .8))


def gate_leaf(m, width, colour):
    """A five-bar gate hinged on the origin."""
    for y in np.linspace(.25, 1.25, 5):
        m.beam((0, y, 0), (width, y, 0), .04, .09, colour)
    for x in (.05, width - .05):
        m.box((x, .15, 0), (.1, 1.25, .08), colour)
    m.beam((.05, .25, .02), (width - .05, 1.25, .02), .04, .09, colour)


@prop(120)
def field_gate(m):
    for side in (-1, 1):
        post(m, side * 1.5, 1.55, P.OLD_WOOD, .22)
    with m.at(-1.38):
        gate_leaf(m, 2.76, P.PALE_WOOD)
    m.solid((0, .75, 0), (3.2, 1.5, .3))


def sign_board(m, y, width, height, colour, emblems):
    m.box((0, y, 0), (width, height, .12), P.PALE_WOOD, under=True)
    for yaw in (0, 180):
        with m.at(yaw=yaw):
            m.panel(0, y + .07, .07, width - .14, height - .14, colour, "grain")
            for index, name in enumerate(emblems):
                middle = index - (len(emblems) - 1) / 2
                size = height * (.72 if middle == 0 else .46)
                m.emblem(name, (middle * height * .9, y + height / 2, .09), size, P.BRASS if middle == 0 else P.CREAM)


def pennants(m, start, end, sag, count, colours=(P.RED, P.WHITE, P.BLUE, P.YELLOW, P.GREEN * 1.5)):
    t = np.linspace(0, 1, count + 1)[:, None]
    line = np.array(start) * (1 - t) + np.array(end) * t - UP * sag * 4 * t * (1 - t)
    for index, (a, b) in enumerate(zip(line, line[1:])):
        m.face([a, b, b + UP * .025, a + UP * .025], P.WHITE, both=True)
        tip = (a + b) / 2 + (0, -.4, m.rng.uniform(-.12, .12))
        m.face([a * .86 + b * .14, tip, a * .14 + b * .86], colours[index % len(colours)], both=True)


def pennon(m, x, y, colour, length=.9, z=0.):
    """A swallow of cloth flying from a mast at (x, y, z)."""
    along = np.linspace(0, 1, 5)
    edge = [[(x + t * length, y - length * .28 + side * length * .28 * (1 - .85 * t) - .1 * t * t * length,
              z + .09 * length * np.sin(t * 7)) for t in along] for side in (-1, 1)]
    for i in range(4):
        m.face([edge[0][i], edge[0][i + 1], edge[1][i + 1], edge[1][i]], colour, both=True)


@prop(260, variants={
    "farm_arch": dict(colour=P.GREEN, emblem="horseshoe", roof=P.TERRACOTTA),
    "event_arch": dict(colour=P.BARN_RED, emblem="cup", roof=P.SLATE),
    "training_arch": dict(colour=P.BLUE * .8, emblem="hurdle", roof=P.TERRACOTTA)})
def arch(m, colour, emblem, roof):
    """A roofed gateway with six clear metres between its pillars."""
    for side in (-1, 1):
        pillar(m, side * 3.5, 1.5)
        m.box((side * 3.5, 1.6, 0), (.34, 3.9, .34), P.WOOD, top=False)
        m.beam((side * 3.45, 4.1, 0), (side * 2.4, 5.2, 0), .16, .18, P.WOOD)
        m.tube([(side * 3.5, 5.9, 0), (side * 3.5, 7.3, 0)], .035, P.WHITE, sides=3)
        pennon(m, side * 3.5, 7.3, colour * 1.3, 1.1)
        with m.at(side * 3.5, 1.5, .1, scale=.62):
            crown(m, [(0, .5, 0, .8), (side * .1, 1.5, 0, .6), (0, 2.4, 0, .45)], P.LEAF_DARK, P.LEAF, "roses", (20,), .5, False)
    m.beam((-4.2, 5.3, 0), (4.2, 5.3, 0), .3, .3, P.WOOD, caps=True)
    ends = [[(x, 5.45, .8), (x, 5.45, -.8), (x * .95, 6.1, 0)] for x in (-4.5, 4.5)]
    m.prism(*ends, roof, "tiles")
    sign_board(m, 4.1, 3.3, 1.05, colour, ("horseshoe", emblem, "horseshoe"))


@prop(70, variants={"signpost_" + name: dict(emblem=name, colour=colour) for name, colour in (
    ("cup", P.BARN_RED), ("hurdle", P.BLUE * .8), ("horseshoe", P.GREEN))})
def signpost(m, emblem, colour):
    post(m, 0, 2.2, P.OLD_WOOD, z=-.13)
    sign_board(m, 1.4, .95, .7, colour, (emblem,))
    clump(m, "daisies", .6, .5, 3, .2)


def log(m, y, radius, length, z=0., colour=P.paint("a07c56")):
    m.tube([(-length / 2, y, z), (0, y + radius * .08, z), (length / 2, y, z)], radius * np.array([1, .97, .92]), colour,
           "bark", 8, P.PALE_WOOD)


def course_flags(m, half):
    """Red on the rider's right and white on the left, riding toward +z."""
    for side, colour in ((-1, P.RED), (1, P.WHITE)):
        m.tube([(side * half, -.2, 0), (side * half, 2.5, 0)], .035, P.WHITE, sides=4)
        m.panel(side * (half + .29), 2.05, 0, .54, .42, colour, both=True)


def _logs(m, width):
    for y, z in ((.2, -.26), (.2, .26), (.64, 0)):
        log(m, y, .28, width + m.rng.uniform(-.3, .1), z)
    for x in (-.4 * width, .4 * width):
        for z in (-.58, .58):
            m.tube([(x, -.2, z), (x, .6, z)], .07, P.OLD_WOOD, sides=5, ends=P.PALE_WOOD)


def _trunk(m, width):
    log(m, .42, .48, width)
    m.tube([(width * .42, .6, 0), (width * .47, 1.3, .25)], [.14, .09], P.BARK * 1.25, "bark", 5, P.PALE_WOOD)


def _brush(m, width):
    m.box((0, -.2, 0), (width, .7, .7), P.WOOD, "boards")
    for z in (-.38, .38):
        log(m, .48, .07, width + .2, z, P.WHITE)
    crown(m, [(x, .62, 0, .42) for x in np.arange(-width / 2 + .35, width / 2 - .2, .52)], P.LEAF_DARK, P.paint("86b448"),
          "spray", (int(width * 7),), .3)


def _rails(m, width):
    for side in (-1, 1):
        for z in (-.4, .4):
            m.tube([(side * width * .46, -.2, z * 1.6), (side * width * .46, 1.25, -z * .5)], .07, P.OLD_WOOD, sides=5, ends=P.PALE_WOOD)
    log(m, .92, .11, width, 0, P.PALE_WOOD)
    for z in (-.42, .42):
        log(m, .42, .09, width, z, P.WOOD)


def _bales(m, width):
    count = round(width / 1.05)
    for x in (np.arange(count) - (count - 1) / 2) * width / count:
        for y, z in ((-.05, -.27), (-.05, .27), (.38, 0)):
            m.box((x, y, z), (width / count - .05, .44, .52), P.STRAW * m.rng.uniform(.85, 1.05), "straw")
    log(m, .9, .08, width, 0, P.WHITE)


def _wall(m, width):
    m.box((0, -.3, 0), (width, 1.1, .6), P.STONE, "stone", step=2)
    log(m, .88, .1, width, 0, P.WOOD)


def _coop(m, width):
    ends = [[(x, -.2, .65), (x, -.2, -.65), (x, .5, -.6), (x, .95, 0), (x, .5, .6)] for x in (-width / 2, width / 2)]
    m.prism(*ends, lambda p: P.mix(P.CREAM, P.BARN_RED, p[:, 1] * 9 + 2), "boards", step=2)
    log(m, .95, .06, width + .1, 0, P.WHITE)


OBSTACLES = {"logs": _logs, "trunk": _trunk, "brush": _brush, "rails": _rails, "bales": _bales, "wall": _wall, "coop": _coop}


@prop(170, variants={
    **{"jump_" + name: dict(body=body, width=6, flagged=False) for name, body in OBSTACLES.items()},
    **{"cross_" + name: dict(body=body, width=14, flagged=True) for name, body in OBSTACLES.items()}})
def obstacle(m, body, width, flagged):
    """A metre high. The flagged ones are wide enough for four horses abreast."""
    body(m, width)
    for side in (-1, 1):
        clump(m, "daisies" if side < 0 else "lupins", .8, .75, 3, .25, base=np.array([side * (width / 2 + .35), 0, 0]))
    if flagged:
        course_flags(m, width / 2 + .15)
    m.solid((0, .5, 0), (width, 1, .7))
