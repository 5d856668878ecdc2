"""The things that stand about a yard."""
import numpy as np

from . import palette as P
from .carpentry import flower_box, lantern, roof
from .catalogue import prop
from .fences import log, pennants, pennon, post
from .plants import clump
from .trees import crown


def bale(m):
    outline = [(.27, 0), (-.27, 0), (-.27, .38), (-.2, .45), (.2, .45), (.27, .38)]
    m.prism(*([(x, y, z) for z, y in outline] for x in (-.5, .5)), P.STRAW * m.rng.uniform(.88, 1.05), "straw")
    for x in (-.25, .25):
        m.box((x, 0, 0), (.025, .46, .555), P.ORANGE * .6, "plaster", .9)


def hay_heap(m, radius):
    m.blob((0, 0, 0), np.array([1, .8, .9]) * radius, P.HAY, "straw", 18, .12)


def bucket(m, colour):
    m.lathe((0, 0, 0), [(.14, 0), (.19, .34), (.165, .34), (.16, .27)], colour, sides=7)
    m.lathe((0, 0, 0), [(.165, .28), (0, .28)], P.WATER, sides=7)


def bowl(m, colour):
    m.lathe((0, 0, 0), [(.2, 0), (.16, .11), (.13, .07)], colour, sides=8)
    m.lathe((0, 0, 0), [(.14, .07), (0, .11)], P.WOOD * .7, "leaves", 8)


def cask(m):
    m.lathe((0, 0, 0), [(.3, 0), (.38, .3), (.38, .62), (.3, .92), (.27, .87), (0, .87)], P.WOOD, "boards", 9)
    for y, low, high in ((.16, .355, .372), (.7, .372, .355)):
        m.lathe((0, y, 0), [(low, 0), (high, .06)], P.IRON, sides=9)


def wheel(m, x, y, z, radius, colour):
    with m.at(x, y, z, pitch=90):
        m.lathe((0, 0, 0), [(radius * .84, -.04), (radius, -.04), (radius, .04), (radius * .84, .04), (radius * .84, -.04)], colour, sides=10)
        for angle in np.arange(4) * np.pi / 4:
            spoke = np.array([np.cos(angle), 0, np.sin(angle)]) * radius * .88
            m.tube([-spoke, spoke], .025, colour, sides=3)


def trough(m, length, colour, skin, filling, filling_skin):
    for z in (-.3, .3):
        m.box((0, 0, z), (length, .6, .08), colour, skin)
    for x in (-length / 2, length / 2):
        m.box((x, 0, 0), (.1, .66, .72), colour, skin)
    m.floor(0, .5, 0, length, .56, filling, filling_skin)
    m.solid((0, .4, 0), (length, .8, .7))


@prop(80)
def hay_bales(m):
    for x, y, z, yaw in ((-.55, 0, 0, 3), (.53, 0, .03, -4), (0, .45, 0, 8), (-.1, 0, .62, 12), (1.4, 0, .5, 55)):
        with m.at(x, y, z, yaw):
            bale(m)
    m.solid((.2, .5, .25), (2.5, 1, 1.2))


@prop(260)
def round_bale(m):
    m.tube([(x, .68, 0) for x in (-.62, -.52, .52, .62)], [.62, .74, .74, .62], P.STRAW, "straw", 10, P.STRAW * .8)
    m.solid((0, .7, 0), (1.2, 1.4, 1.4))


@prop(80)
def barrels(m):
    for x, z in ((-.4, 0), (.4, .12)):
        with m.at(x, 0, z):
            cask(m)
    m.box((.05, 0, .75), (.6, .42, .45), P.PALE_WOOD, "boards")
    for x, z in m.rng.uniform(-1, 1, (7, 2)):
        m.blob((.05 + x * .2, .45, .75 + z * .13), np.ones(3) * .075, P.RED, points=7)
    m.solid((0, .5, .2), (1.6, 1, 1.3))


@prop(60, variants={"bucket": dict(maker=bucket, colour=P.ZINC), "dog_bowl": dict(maker=bowl, colour=P.RED)})
def vessel(m, maker, colour):
    maker(m, colour)


@prop(130)
def cart(m):
    m.box((0, .7, 0), (2.6, .5, 1.4), P.BLUE * .9, "boards", 1.1, under=True)
    with m.at(0, 1.15, 0, scale=np.array([1.35, .8, .8])):
        hay_heap(m, 1)
    for z in (-.82, .82):
        wheel(m, -.2, .62, z, .62, P.RED * .85)
        m.beam((1, .75, z * .6), (3.1, .06, z * .5), .08, .08, P.WOOD, caps=True)
    m.solid((0, .8, 0), (2.8, 1.6, 1.8))


@prop(60)
def wheelbarrow(m):
    m.box((0, .34, 0), (.65, .3, .45), P.GREEN * 1.3, "plaster", 1.5, under=True)
    with m.at(0, .62, 0, scale=np.array([1.3, .7, .9])):
        hay_heap(m, .36)
    wheel(m, .62, .2, 0, .2, P.IRON)
    for z in (-1, 1):
        m.beam((.62, .2, z * .06), (-1, .56, z * .3), .04, .05, P.PALE_WOOD, caps=True)
        m.beam((-.3, .4, z * .2), (-.36, 0, z * .24), .04, .04, P.IRON)


@prop(150)
def well(m):
    m.lathe((0, 0, 0), [(1, -.2), (1, .8), (1.07, .8), (1.07, .93), (.76, .93), (.76, .4)], P.STONE, "stone", 10)
    m.lathe((0, 0, 0), [(.78, .5), (0, .5)], P.WATER * .5, sides=10)
    for x in (-.9, .9):
        m.box((x, .9, 0), (.15, 1.75, .15), P.DARK_WOOD, top=False)
    log(m, 1.75, .09, 2.1, colour=P.WOOD)
    m.tube([(0, 1.3, 0), (0, 1.7, 0)], .015, P.STRAW, sides=3)
    with m.at(0, 1, 0):
        bucket(m, P.WOOD)
    with m.at(scale=.6):
        roof(m, 4.2, [(1.7, 3.7), (0, 4.9), (-1.7, 3.7)], P.TERRACOTTA, P.DARK_WOOD)
    for index, angle in enumerate(np.arange(9) * 2 * np.pi / 9):
        clump(m, ("lupins", "daisies", "poppies")[index % 3], .65, .6, 2, base=np.array([np.cos(angle), 0, np.sin(angle)]) * 1.3)
    m.solid((0, 1.3, 0), (2, 2.6, 2))


@prop(70)
def bench(m):
    for z in (-.14, .02, .18):
        m.box((0, .43, z), (1.7, .04, .14), P.PALE_WOOD)
    for y in (.6, .78):
        m.box((0, y, -.26), (1.7, .13, .04), P.PALE_WOOD)
    for x in (-.72, .72):
        m.box((x, -.1, -.3), (.06, 1.03, .06), P.GREEN)
        m.box((x, -.1, .2), (.06, .75, .06), P.GREEN)
        m.beam((x, .65, -.3), (x, .65, .28), .08, .04, P.GREEN, caps=True)
    m.solid((0, .45, 0), (1.7, .9, .6))


@prop(110)
def lamp_post(m):
    m.lathe((0, 0, 0), [(.15, -.1), (.12, .55), (.055, .7), (.04, 3), (.12, 3.08)], P.GREEN * .5, sides=6)
    with m.at(0, 3.08, 0, scale=1.35):
        lantern(m, 0, 0, 0)
    m.beam((-.5, 2.65, 0), (.5, 2.65, 0), .035, .035, P.GREEN * .5)
    for x in (-.45, .45):
        crown(m, [(x, 2.3, 0, .24)], P.LEAF_DARK, P.LEAF, "roses", (6,), .22, False)
    m.solid((0, 1.5, 0), (.25, 3, .25))


@prop(70, variants={"planter": dict(picture="roses"), "planter_yellow": dict(picture="primroses")})
def planter(m, picture):
    m.lathe((0, 0, 0), [(.36, -.05), (.46, .48), (0, .46)], P.WOOD, "boards", 8)
    m.lathe((0, .3, 0), [(.435, 0), (.447, .06)], P.IRON, sides=8)
    crown(m, [(0, .62, 0, .48)], P.LEAF_DARK, P.LEAF, picture, (14,), .3, False)


@prop(90)
def feed_station(m):
    """A trough of oats under a roofed hay rack; the horse eats from +z."""
    with m.at(z=.35):
        trough(m, 2.2, P.WOOD, "grain", P.STRAW, "straw")
    for x in (-1.3, 1.3):
        m.box((x, -.2, -.35), (.16, 3.1, .16), P.DARK_WOOD, top=False)
    m.box((0, .6, -.45), (2.6, 1.5, .06), P.WOOD, "boards")
    m.beam((-1.3, 1.9, .15), (1.3, 1.9, .15), .06, .06, P.DARK_WOOD)
    for x in np.linspace(-1.2, 1.2, 9):
        m.tube([(x, 1.1, -.4), (x, 1.9, .15)], .022, P.DARK_WOOD, sides=3)
    m.blob((0, 1.75, -.22), (1.25, .5, .3), P.HAY, "straw", 24, .1)
    with m.at(z=-.3, scale=.6):
        roof(m, 5.4, [(1.5, 4.3), (0, 5.1), (-1.5, 4.3)], P.GREEN)
    for x, z in ((1.75, .2), (2.1, -.25)):
        m.lathe((x, 0, z), [(.24, 0), (.3, .25), (.24, .58), (.08, .7), (.14, .8), (0, .78)], P.CREAM * .8, sides=7)
    m.solid((0, 1.4, -.3), (2.8, 2.8, .5))


@prop(80)
def water_trough(m):
    trough(m, 2, P.STONE, "stone", P.WATER, "plaster")


@prop(90)
def hitch_rail(m):
    """The grooming place: a rail with a rug over it and the brush box."""
    for x in (-1.5, 1.5):
        post(m, x, 1.35, P.DARK_WOOD, .18)
    log(m, 1.12, .06, 3.4, colour=P.PALE_WOOD)
    for low, out, colour in ((.5, .08, P.WHITE), (.58, .095, P.BARN_RED)):
        ends = [[(x, low, out * 1.3), (x, low, -out * 1.3), (x, 1.12 + out, -out * .6), (x, 1.12 + out, out * .6)] for x in (.4 + out, 1.3 - out)]
        m.prism(*ends, colour)
    m.box((-1.05, 0, .1), (.6, .28, .34), P.BLUE)
    m.beam((-1.35, .45, .1), (-.75, .45, .1), .04, .04, P.PALE_WOOD)
    for x, colour in ((-1.33, P.PALE_WOOD), (-.77, P.PALE_WOOD), (-1.15, P.RED), (-.95, P.YELLOW)):
        m.box((x, .2, .1), (.05, .27, .05) if colour is P.PALE_WOOD else (.12, .16, .22), colour)
    m.solid((0, .7, 0), (3.2, 1.4, .3))


@prop(90)
def wash_stand(m):
    """A pump with its basin and buckets before a screen of boards; the horse stands at +z."""
    m.box((0, -.2, -.6), (3.6, 2, .1), P.SKY, "boards", step=1.2)
    m.beam((-1.8, 1.82, -.6), (1.8, 1.82, -.6), .18, .08, P.WHITE)
    for x in (-1.8, 1.8):
        post(m, x, 2, P.WHITE, .18, -.6)
    with m.at(.2, 0, .1):
        trough(m, 1.5, P.STONE, "stone", P.WATER, "plaster")
    m.lathe((-.9, 0, .1), [(.17, 0), (.1, .15), (.1, 1.05), (.14, 1.1), (.14, 1.35), (0, 1.5)], P.GREEN, sides=7)
    m.tube([(-.9, 1.15, .1), (-.5, 1.15, .1), (-.38, .98, .1)], .045, P.GREEN, sides=5)
    m.tube([(-.9, 1.4, .1), (-1.2, 1.42, .1), (-1.4, .85, .1)], .025, P.IRON, sides=4)
    m.panel(1, 1.15, -.5, .5, .68, P.WHITE)
    flower_box(m, -.1, 1.5, -.55, .9, "primroses")
    for x, z, colour in ((1.35, .35, P.RED), (-1.45, .5, P.ZINC)):
        with m.at(x, 0, z):
            bucket(m, colour)
    m.solid((0, 1, -.5), (3.7, 2, .4))


@prop(110, baked=False, shadow=False)
def bunting(m):
    """Ten metres of pennants hanging from two points at the origin's height."""
    m.skyward = .8
    pennants(m, (-5, 0, 0), (5, 0, 0), .7, 18)


@prop(260, baked=False, variants={"flag_" + name: dict(colour=colour) for name, colour in (
    ("red", P.RED), ("blue", P.BLUE), ("yellow", P.YELLOW), ("green", P.GREEN * 1.4), ("white", P.WHITE))})
def flag(m, colour):
    m.skyward = .6
    m.lathe((0, 0, 0), [(.07, -.3), (.04, 6), (.1, 6.1), (0, 6.22)], P.WHITE, sides=5)
    pennon(m, .04, 5.95, colour, 1.9)


@prop(140)
def jetty(m):
    """Reaches six metres toward +z from the bank, its deck just above the origin."""
    with m.at(z=2.8, yaw=90):
        m.box((0, .12, 0), (6.4, .1, 1.7), P.OLD_WOOD * 1.25, "boards", step=2)
    for z in (1, 3.4, 5.8):
        for x in (-.85, .85):
            m.tube([(x, -1.6, z), (x, .7, z)], .09, P.DARK_WOOD, sides=5, ends=P.PALE_WOOD)
    m.solid((0, -.4, 2.8), (1.7, 1.24, 6.4))


@prop(140, baked=False)
def rowing_boat(m):
    with m.at(scale=np.array([.42, 1, 1])):
        m.lathe((0, 0, 0), [(1.2, -.1), (1.6, .34)], P.WHITE, "grain", 9)
        m.lathe((0, 0, 0), [(1.6, .34), (1.64, .42), (1.48, .42)], P.RED, "grain", 9)
        m.lathe((0, 0, 0), [(1.48, .42), (1.2, .06), (0, .06)], P.WOOD * .8, "grain", 9)
    for z in (-.5, .45):
        m.box((0, .28, z), (1.1, .04, .26), P.PALE_WOOD)
    m.solid((0, .3, 0), (1.2, 1.2, 3))


@prop(70, baked=False, shadow=False)
def duck(m):
    m.blob((0, .06, 0), (.15, .13, .25), P.WHITE, points=14)
    m.blob((0, .27, .17), (.08, .09, .09), P.WHITE, points=10)
    m.tube([(0, .26, .22), (0, .25, .34)], [.04, .02], P.ORANGE, sides=4)
