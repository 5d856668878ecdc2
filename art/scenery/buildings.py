"""The farm's buildings. Each faces +z."""
import numpy as np

from . import palette as P
from .carpentry import braced_door, cupola, flower_box, gable_roof, lantern, plaque, roof, walls, window
from .catalogue import prop
from .fences import pennants
from .trees import crown
from .yard import bale, bowl, bucket, hay_heap

STALLS, STALL_WIDTH, STALL_DEPTH = 6, 4.0, 4.4


def stall_partition(m, x, back, length):
    m.box((x, 0, back + length / 2), (.1, 1.2, length), P.HONEY, "boards", step=1.5)
    if m.fine:
        m.beam((x, 1.22, back), (x, 1.22, back + length), .15, .08, P.GREEN, caps=True)
        m.beam((x, 2.15, back), (x, 1.75, back + length * .45), .05, .05, P.IRON)
        for share in np.linspace(.09, .45, 5):
            m.tube([(x, 1.2, back + length * share), (x, 2.15 - .4 * share / .45, back + length * share)], .018, P.IRON, sides=3)


def stall_fittings(m, x, back, index):
    window(m, x, 1.85, back, .9, .7)
    if m.fine:
        plaque(m, x, 3.05, back, .55, ("horseshoe", "cup")[index % 2], P.GREEN)
        with m.at(x - .8, 0, back + .55):
            hay_heap(m, .6)
        with m.at(x + 1, .04, back + .5):
            bucket(m, (P.RED, P.BLUE, P.ZINC)[index % 3])


@prop(70, 900)
def stable(m):
    """A row of open stalls under a tiled roof, with a clock gable over the middle."""
    width, depth, eaves, ridge = STALLS * STALL_WIDTH, STALL_DEPTH, 3.9, 5.7
    front, back = depth / 2, -depth / 2 + .12
    walls(m, width + .3, depth, eaves, ridge, P.CREAM, front=False)
    gable_roof(m, width + .3, depth, eaves, ridge, P.TERRACOTTA, .55)
    m.panel(0, 1.4, back, width, eaves - 1.3, P.paint("d4f5e0"), step=2)
    m.panel(0, 0, back, width, 1.4, P.HONEY, "boards", step=2)
    m.floor(0, .04, 0, width, depth, P.STRAW, "straw", step=2)
    m.box((0, 3.35, front - .1), (width + .3, .55, .2), P.GREEN, "boards", under=True)
    m.solid((0, 2, back), (width, 4, .5))
    for index in range(STALLS + 1):
        x = (index - STALLS / 2) * STALL_WIDTH
        m.box((x, -.2, front - .1), (.28, 3.6, .28), P.WHITE, top=False)
        if 0 < index < STALLS:
            stall_partition(m, x, back, depth - .3)
        else:
            m.box((x, 0, 0), (.2, eaves, depth - .1), P.CREAM, "plaster", top=False, step=2)
        m.solid((x, 2, 0), (.3, 4, depth))
        for side in (-1, 1):
            if m.fine and abs(x + side) < width / 2:
                m.beam((x, 2.65, front - .1), (x + side * .75, 3.4, front - .1), .12, .14, P.WHITE)
        if m.fine:
            flower_box(m, x, 2.35, front + .03, .5, "roses" if index % 2 else "primroses")
        if index < STALLS:
            stall_fittings(m, x + STALL_WIDTH / 2, back, index)
    m.face([(-2.9, eaves - .1, front + .45), (2.9, eaves - .1, front + .45), (0, 6.2, front + .45)], P.CREAM, both=True)
    m.beam((-3, eaves - .1, front + .5), (3, eaves - .1, front + .5), .2, .22, P.WHITE, caps=True)
    m.emblem("clock", (0, 4.85, front + .52), 1.35)
    with m.at(z=1.5, yaw=90):
        roof(m, 3.1, [(3.3, 3.55), (0, 6.2), (-3.3, 3.55)], P.TERRACOTTA)
    cupola(m, 6.3, P.SLATE)
    for yaw in (90, 270):
        with m.at(yaw=yaw):
            window(m, 0, 1.5, width / 2 + .15, 1, 1.1, P.GREEN, "roses")
            plaque(m, 0, 4.3, width / 2 + .15, .9, "horseshoe", P.GREEN)
    with m.at(yaw=180):
        for index in range(STALLS):
            window(m, (index - (STALLS - 1) / 2) * STALL_WIDTH, 1.85, depth / 2, .9, .7, P.GREEN)


@prop(70, 900)
def barn(m):
    """The big red barn, its gambrel gable to the front."""
    width, length, eaves = 10., 13., 4.2
    outline = [(5, eaves), (3.3, 7.1), (0, 8.7), (-3.3, 7.1), (-5, eaves)]
    with m.at(yaw=90):
        walls(m, length, width, eaves, eaves, P.BARN_RED, "boards", .5)
        roof(m, length + 1, [(5.4, eaves - .55)] + outline[1:4] + [(-5.4, eaves - .55)], P.SLATE)
    cupola(m, 8.9, P.BARN_RED, 1.4)
    for yaw in (0, 180):
        with m.at(yaw=yaw):
            z = length / 2
            m.face([(x, y, z) for x, y in outline], P.BARN_RED, "boards", step=2.5)
            m.beam((-5, eaves, z), (5, eaves, z), .14, .22, P.WHITE)
            for side in (-1, 1):
                m.box((side * 4.95, 0, z - .05), (.3, eaves, .3), P.WHITE, top=False)
                braced_door(m, side * 1.1, 0, z + .06, 2.2, 3.5, P.BARN_RED * .75)
                window(m, side * 3.6, 1.7, z, .9, 1.1, flowers="primroses")
            m.beam((-2.9, 3.6, z + .12), (2.9, 3.6, z + .12), .1, .12, P.IRON, caps=True)
            braced_door(m, 0, 5, z, 1.8, 1.9, P.BARN_RED * .75)
            plaque(m, 0, 7.6, z, .8, "horseshoe", P.GREEN)
        with m.at(yaw=yaw + 90):
            for x in (-4, 0, 4):
                window(m, x, 1.7, width / 2, 1, 1.1)
    m.solid((0, 4, 0), (width, 8, length))


@prop(70, 900)
def breeding_barn(m):
    """A sage-green barn with a lean-to on each side and a heart over its doors."""
    length = 9.
    with m.at(yaw=90):
        walls(m, length, 6, 4.6, 6.9, P.SAGE, "boards")
        gable_roof(m, length, 6, 4.6, 6.9, P.TERRACOTTA)
    cupola(m, 7, P.TERRACOTTA, .9)
    for side in (-1, 1):
        with m.at(yaw=side * 90):
            m.panel(0, 0, 6, length, 2.6, P.SAGE, "boards", step=2.3)
            m.box((0, -.5, 6), (length + .14, 1.1, .14), P.STONE, "stone")
            roof(m, length + .7, [(6.5, 2.4), (3, 3.9)], P.TERRACOTTA)
            for x in (-2.6, 0, 2.6):
                window(m, x, 1.2, 6, .8, .8)
    for yaw in (0, 180):
        with m.at(yaw=yaw):
            z = length / 2
            for side in (-1, 1):
                wing = [(side * 3, -.3, z), (side * 6, -.3, z), (side * 6, 2.6, z), (side * 3, 3.9, z)]
                m.face(wing[::side], P.SAGE, "boards", step=1.5)
                m.box((side * 4.5, -.5, z), (3.1, 1.1, .14), P.STONE, "stone")
                for x, height in ((3, 4.6), (6, 2.6)):
                    m.box((side * x, 0, z), (.22, height, .22), P.WHITE, top=False)
                braced_door(m, side * .9, 0, z + .06, 1.8, 3.1, P.CREAM, P.WOOD)
                window(m, side * 4.5, 1.3, z, .9, .95, flowers="roses")
                lantern(m, side * 2.35, 2.5, z + .2)
            plaque(m, 0, 4.55, z, 1.5, "heart", P.CREAM, P.paint("e65c7c"))
    m.solid((0, 3, 0), (12, 6, length))


@prop(70, 900, variants={"office": dict(wall=P.WHITE, tiles=P.TERRACOTTA, joinery=P.BLUE * .85),
                         "cottage": dict(wall=P.CREAM, tiles=P.SLATE, joinery=P.BARN_RED)})
def cottage(m, wall, tiles, joinery):
    width, depth, eaves, ridge = 9., 6., 3.4, 6.2
    z = depth / 2
    walls(m, width, depth, eaves, ridge, wall)
    gable_roof(m, width, depth, eaves, ridge, tiles, .5, P.DARK_WOOD)
    m.box((3.2, 4.6, -.5), (.9, 2.5, .9), P.STONE, "stone")
    m.box((3.2, 7.1, -.5), (1.06, .14, 1.06), P.STONE * .8, "plaster", under=True)
    m.lathe((3.2, 7.2, -.5), [(.2, 0), (.15, .45), (0, .3)], P.TERRACOTTA, sides=6)
    m.panel(0, 0, z + .09, 1.4, 2.4, P.DARK_WOOD, "grain")
    m.panel(0, .1, z + .12, 1.1, 2.15, joinery, "boards")
    m.emblem("horseshoe", (0, 1.75, z + .15), .36, P.BRASS)
    m.box((0, -.2, z + .7), (2.4, .3, 1.5), P.STONE, "stone")
    with m.at(z=z + .45, yaw=90):
        roof(m, 2.1, [(1.45, 2.55), (0, 3.65), (-1.45, 2.55)], tiles, P.DARK_WOOD)
    m.beam((-1.2, 2.7, z + 1.3), (1.2, 2.7, z + 1.3), .14, .16, P.DARK_WOOD)
    for side in (-1, 1):
        m.box((side * 1.1, 0, z + 1.3), (.16, 2.7, .16), P.DARK_WOOD, top=False)
        window(m, side * 2.85, 1.15, z, 1.1, 1.25, joinery, "roses")
        with m.at(side * 2.4, 0, 1.5):
            m.box((0, 4, 0), (1.3, 1.25, 1.6), wall, "plaster", top=False)
            m.face([(-.65, 5.25, .8), (.65, 5.25, .8), (0, 5.75, .8)], wall)
            window(m, 0, 4.45, .8, .75, .7)
            with m.at(yaw=90):
                roof(m, 2.1, [(.9, 5.05), (0, 5.75), (-.9, 5.05)], tiles, P.DARK_WOOD)
        with m.at(yaw=side * 90):
            window(m, 0, 1.15, width / 2, 1.1, 1.25, joinery, "primroses")
            window(m, 0, 3.9, width / 2, .7, .8)
        with m.at(yaw=180):
            window(m, side * 2.3, 1.15, z, 1.1, 1.25, joinery)
    if m.fine:
        climber = [(-4.4, .5, z + .1, .65), (-4.45, 1.4, z + .1, .5), (-4.35, 2.2, z + .1, .45)]
        crown(m, climber, P.LEAF_DARK, P.LEAF, "roses", (26,), .4, False)
    m.solid((0, 3, 0), (width, 6, depth))
    m.solid((0, 1.5, z + .7), (2.4, 3, 1.4))


@prop(90, variants={"kennel_red": dict(colour=P.BARN_RED), "kennel_blue": dict(colour=P.BLUE), "kennel_green": dict(colour=P.GREEN)})
def kennel(m, colour):
    ends = [[(-.6, 0, z), (.6, 0, z), (.6, .9, z), (0, 1.4, z), (-.6, .9, z)] for z in (-.7, .7)]
    m.prism(*ends, P.PALE_WOOD, "boards")
    with m.at(yaw=90, scale=.5):
        roof(m, 3.4, [(1.55, 1.5), (0, 2.8), (-1.55, 1.5)], colour)
    for radius, z, tint in ((.36, .715, P.WHITE), (.3, .73, P.GLOOM)):
        m.face([(-radius, .02, z), (radius, .02, z)] + [(radius * np.cos(t), .48 + radius * np.sin(t), z) for t in np.linspace(0, np.pi, 7)], tint)
    m.emblem("paw", (0, 1.04, .73), .28, colour)
    with m.at(.75, 0, 1.05):
        bowl(m, colour)
    m.solid((0, .7, 0), (1.2, 1.4, 1.4))


@prop(220)
def field_shelter(m):
    for yaw, length, reach in ((90, 3.4, 3), (180, 6, 1.7), (270, 3.4, 3)):
        with m.at(yaw=yaw):
            m.box((0, -.3, reach), (length, 3.1, .12), P.WOOD, "boards", top=False, step=2)
            m.solid((0, 1.5, reach), (length, 3, .3))
            if yaw != 180:
                m.face([(-1.7, 2.8, reach), (1.7, 2.8, reach), (0, 3.7, reach)], P.WOOD, "boards", both=True)
    gable_roof(m, 6, 3.4, 2.8, 3.7, P.GREEN, .4)
    for x, y, z in ((-2, 0, -1), (-.9, 0, -1.1), (-1.5, .45, -1.05)):
        with m.at(x, y, z):
            bale(m)


WINDMILL_HUB = (0, 11.4, 2.9)


@prop(1200)
def windmill(m):
    m.lathe((0, 0, 0), [(3.6, -1), (3.45, .9), (3.3, 2.4)], P.STONE, "stone", 12)
    m.lathe((0, 0, 0), [(3.25, 2.4), (2.85, 5), (2.5, 7.8), (2.2, 10.5)], P.WHITE, sides=12)
    m.lathe((0, 0, 0), [(2.2, 10.4), (2.65, 10.4), (2.35, 11.7), (1.4, 12.9), (0, 13.6)], P.BARN_RED, "tiles", 12)
    m.tube([(0, WINDMILL_HUB[1], 1.5), WINDMILL_HUB], .28, P.DARK_WOOD)
    m.box((0, -.3, 3.2), (1.7, 2.7, .7), P.STONE, "stone")
    braced_door(m, 0, .1, 3.52, 1.2, 2.1, P.GREEN)
    for yaw, y, radius in ((0, 4.4, 2.85), (90, 6.8, 2.55), (270, 6.8, 2.55), (180, 4.4, 2.85)):
        with m.at(yaw=yaw):
            window(m, 0, y, radius, .6, .9)
    m.solid((0, 5, 0), (6.2, 10, 6.2))


@prop(1200, baked=False, shadow=False)
def windmill_sails(m):
    """Turns about z; its origin goes on the windmill's hub."""
    m.tube([(0, 0, -.2), (0, 0, .3)], .45, P.BARN_RED, ends=P.BARN_RED)
    for roll in range(0, 360, 90):
        with m.at(roll=roll):
            m.beam((0, 0, .1), (0, 7.6, .1), .2, .2, P.DARK_WOOD, caps=True)
            m.panel(.85, 1.6, 0, 1.6, 5.9, P.CREAM, both=True)
            for y in np.linspace(1.6, 7.5, 6):
                m.beam((-.3, y, 0), (1.7, y, 0), .1, .09, P.WOOD)


@prop(120)
def stable_interior(m):
    """A corner of the stable aisle, 14 by 9 metres, open toward +z and to the sky, to stand a horse in."""
    m.floor(0, .02, 1, 14, 11, P.paint("c4a888"), "stone", step=1.5)
    m.floor(0, .05, -3, 14, 3, P.STRAW, "straw", step=1.5)
    for yaw, length, reach in ((0, 14, 4.5), (90, 9, 7), (270, 9, 7)):
        with m.at(yaw=yaw):
            m.panel(0, 0, -reach, length, 1.5, P.HONEY, "boards", step=1.2)
            m.panel(0, 1.5, -reach, length, 5, P.CREAM, step=1.2)
            for y in (1.5, 4):
                m.beam((-length / 2, y, -reach), (length / 2, y, -reach), .16, .16, P.DARK_WOOD)
            for x in np.linspace(-length / 2, length / 2, round(length / 2.8) + 1):
                m.box((x, 0, -reach), (.26, 6.5, .26), P.DARK_WOOD, top=False)
    for index, x in enumerate(np.linspace(-5.6, 5.6, 5)):
        stall_fittings(m, x, -4.5, index)
        if index:
            stall_partition(m, x - 1.4, -4.5, 2.8)
            m.box((x - 1.4, 0, -1.7), (.22, 4, .22), P.WOOD, top=False)
            lantern(m, x - 1.4, 2.5, -1.45)
    pennants(m, (-4.2, 3.8, -1.5), (4.2, 3.8, -1.5), .25, 22)
    m.beam((-7, 4, -1.7), (7, 4, -1.7), .26, .3, P.WOOD)
    for x, y, z, yaw in ((-5.8, 0, .2, 80), (-5.7, 0, 1.3, 95), (-5.8, .45, .7, 88), (5.9, 0, .4, 70)):
        with m.at(x, y, z, yaw):
            bale(m)
