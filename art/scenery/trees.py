"""Trees: a dark core of rounded lumps under leaf sprays, lit as one soft crown; far off, a picture."""
import numpy as np

from common.space import unit

from . import palette as P
from .catalogue import prop
from .mesh import UP, sphere_points

RANGES = (36, 75, 900)
#: The side, in metres, of the square that each far picture shows.
FAR_SPAN = {"oak": 12.5, "oak_golden": 12.5, "birch": 11, "poplar": 15, "pine": 13, "blossom_tree": 7, "willow": 11,
            "grove": 26, "maple_red": 12.5, "maple_amber": 12.5}


def crown(m, lumps, dark, light, picture="spray", sprays=(110, 36), size=1.05, tinted=True):
    """`lumps` are (x, y, z, radius); `sprays` is the number of leaf cards at each level of detail."""
    lumps = np.array(lumps, float)
    centres, radii = lumps[:, :3], lumps[:, 3]
    low, high = (centres[:, 1] - radii).min(), (centres[:, 1] + radii).max()
    heart = centres.mean(0) - UP * (high - low) * .2

    def depth(points):
        return np.linalg.norm(points[:, None] - centres, axis=2) / radii

    def normals(points):
        return unit(unit(points - heart) + .7 * unit(points - centres[depth(points).argmin(1)]) + .45 * UP)

    def sunniness(points):
        return .55 * (points[:, 1] - low) / (high - low) + .5 * normals(points)[:, 1]

    core = .8
    for centre, radius in zip(centres, radii):
        m.blob(centre, np.ones(3) * radius * core, lambda p: P.mix(dark, light, sunniness(p) - .15) * .8, "leaves",
               16 if m.fine else 9, .08, normals, lambda p: depth(p).min(1) < core * .8)

    spots = np.concatenate([c + sphere_points(int(40 * r * r) + 20) * r * .86 for c, r in zip(centres, radii)])
    spots = spots[(depth(spots).min(1) > .84) & (spots[:, 1] > .1)]
    chosen = [int(spots[:, 1].argmax())]
    while len(chosen) < sprays[m.level]:
        chosen.append(int(np.linalg.norm(spots[:, None] - spots[chosen], axis=2).min(1).argmax()))
    for spot in spots[chosen]:
        shades = (dark, light) if tinted else (P.paint("c8c0cc"), P.UNTINTED)
        colour = P.mix(*shades, sunniness(spot[None]) + m.rng.uniform(-.08, .14)) * 1.35
        m.puff(picture, spot, size * m.rng.uniform(.8, 1.1) * (1 if m.fine else 1.25), np.minimum(colour, 1), normals(spot[None]))


def trunk(m, height, radius, limbs=(), colour=P.BARK, lean=.15):
    shade = lambda p: colour * np.interp(p[:, 1], [0, height * .4, height], [.8, 1, .5])[:, None]
    stations = [(-.4, 1.75), (.35, 1.1), (height * .5, .88), (height, .62)] if m.fine else [(-.4, 1.3), (height, .65)]
    m.tube([(lean * np.sin(y / height * 3), y, 0) for y, _ in stations], [radius * r for _, r in stations], shade, "bark",
           7 if m.fine else 4)
    for x, y, z, _ in limbs if m.fine else ():
        fork = height * .55
        m.tube([(lean, fork, 0), (x * .55, fork + (y - fork) * .4, z * .55), (x, y, z)],
               np.array([.55, .4, .2]) * radius, shade, "bark", 4)
    m.solid((0, 2, 0), (radius * 2, 4, radius * 2))


def far_picture(m, name):
    half = FAR_SPAN[name] / 2
    m.puff("far_" + name, (0, half - .4, 0), half, P.UNTINTED, UP)


@prop(*RANGES, baked=False, variants={
    "oak": dict(name="oak", dark=P.paint("3a6c3a"), light=P.paint("8fbc45")),
    "oak_golden": dict(name="oak_golden", dark=P.paint("4a7030"), light=P.paint("c0cc4c")),
    "maple_red": dict(name="maple_red", dark=P.paint("8a2c24"), light=P.paint("f0603a")),
    "maple_amber": dict(name="maple_amber", dark=P.paint("a85a1e"), light=P.paint("ffc040"))})
def oak(m, name, dark, light):
    if m.level == 2:
        return far_picture(m, name)
    lumps = [(2.8, 5.5, .5, 2.1), (-2.7, 5.8, -.6, 2.2), (.4, 5.6, 2.8, 2.0), (-.3, 5.9, -2.8, 2.1),
             (1.0, 8.0, -.5, 2.3), (-1.2, 7.6, 1.0, 2.1)]
    trunk(m, 5.2, .46, lumps[:4])
    crown(m, lumps, dark, light, sprays=(96, 44), size=1.15)


@prop(*RANGES, baked=False)
def birch(m):
    if m.level == 2:
        return far_picture(m, "birch")
    lumps = [(1.1, 4.7, .3, 1.35), (-1.0, 5.4, -.4, 1.45), (.1, 6.0, 1.0, 1.3), (.5, 7.0, -.5, 1.45), (-.1, 8.4, .1, 1.15)]
    trunk(m, 6, .17, lumps[:2], P.WHITE, .22)
    crown(m, lumps, P.paint("5a8c3a"), P.paint("c3dc62"), "fine_spray", (56, 26), .9)


@prop(*RANGES, baked=False)
def poplar(m):
    if m.level == 2:
        return far_picture(m, "poplar")
    trunk(m, 3.4, .28)
    lumps = [(0, 3.8, 0, 1.45), (.1, 5.6, 0, 1.75), (-.1, 7.6, .1, 1.7), (0, 9.5, 0, 1.4), (.05, 11.1, 0, 1.05), (0, 12.4, 0, .6)]
    crown(m, lumps, P.paint("3a6c38"), P.paint("9cc44e"), "fine_spray", (70, 34), .85)


@prop(*RANGES, baked=False)
def blossom_tree(m):
    if m.level == 2:
        return far_picture(m, "blossom_tree")
    lumps = [(1.4, 3.4, .3, 1.2), (-1.4, 3.5, -.3, 1.25), (.1, 3.4, 1.4, 1.15), (0, 3.6, -1.4, 1.15), (0, 4.5, 0, 1.35)]
    trunk(m, 2.8, .2, lumps[:4], P.DARK_WOOD * 1.3)
    crown(m, lumps, P.paint("b0708a"), P.paint("ffd0dc"), "blossom", (60, 28), .78, tinted=False)


@prop(*RANGES, baked=False)
def willow(m):
    if m.level == 2:
        return far_picture(m, "willow")
    lumps = [(2.3, 4.6, .3, 1.8), (-2.3, 4.7, -.3, 1.8), (.2, 4.5, 2.3, 1.7), (0, 4.7, -2.3, 1.7), (0, 6.3, 0, 2.2)]
    trunk(m, 4.4, .42, lumps[:4], lean=.4)
    crown(m, lumps, P.paint("54853f"), P.paint("b9d46a"), "strands", (90, 42), 1.25)


@prop(*RANGES, baked=False)
def pine(m):
    if m.level == 2:
        return far_picture(m, "pine")
    dark, light, tiers = P.paint("24503c"), P.paint("5f9a56"), 7 if m.fine else 5
    trunk(m, 3, .27, lean=0)
    normals = lambda p: unit(unit(p * (1, 0, 1)) + UP * .9)
    for share in np.arange(tiers) / tiers:
        y, radius, rise = 2.2 + share * 9.1, 2.9 * (1 - share) + .25, 2.9 - share * 1.2
        m.lathe((0, y, 0), [(0, .5), (radius * .72, .25), (0, rise)],
                lambda p: P.mix(dark, light, share * .5 + .1) * .8, "leaves", 6 if m.fine else 4)
        count = int((11 if m.fine else 6) * (1 - share * .55))
        for angle in (np.arange(count) + m.rng.random()) * 2 * np.pi / count:
            out = np.array([np.cos(angle), 0, np.sin(angle)])
            tip, root = out * radius * 1.12 + UP * (y - .45 + m.rng.normal(0, .15)), UP * (y + rise * .85)
            m.card("bough", (tip + root) / 2, np.cross(UP, out) * (radius * 4.6 / count + .15), (root - tip) / 2,
                   lambda p: P.mix(dark, light, np.hypot(p[:, 0], p[:, 2]) / radius * .6 + share * .45) * 1.3, normals)


def grove_model(m):
    """The clump of trees of which `grove` is a picture."""
    for x, z, scale, dark, light in ((-6.5, -3, 1.1, "2c5a38", "7fb048"), (5.5, -4, 1.3, "2f5f35", "8fbc45"),
                                     (-.5, 0, 1.2, "44702f", "aec64c"), (8, 3, .8, "2f5f35", "86b648")):
        with m.at(x, -2.2, z, yaw=x * 40, scale=scale):
            oak(m, "", P.paint(dark), P.paint(light))
    crown(m, [(x, .9, 6, 2 + .4 * np.sin(x)) for x in np.linspace(-9.5, 9.5, 8)], P.paint("2c5636"), P.paint("6c9e42"))


@prop(1200, baked=False, shadow=False)
def grove(m):
    """A whole clump of trees on one card, for woods that are only seen from afar."""
    half = FAR_SPAN["grove"] / 2
    m.card("far_grove", (0, half - 1.2, 0), (half, 0, 0), UP * half, normals=UP)
