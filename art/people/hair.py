"""Hair and beards: a shell on the skull with locks laid over it."""

import numpy as np

from common.colour import mix
from common.patch import Patch, ball, both, chain, curve, ramp, tube
from common.space import unit

from .head import ON_SKULL, Skull, placed

HAIR_COLOURS = ((0x6B4226, 0x9A6A3E), (0x27201F, 0x4E4545), (0xC99A4B, 0xF0D187), (0x9C401C, 0xD2733A))
SWINGING = chain(lambda p: p[..., 1], "skull", ("tress", 1.63, 1.56), ("tress_tip", 1.51, 1.42))

# Elevation of the hair's edge by azimuth, in degrees.
SHORT_EDGE = curve((0, 36), (35, 34), (55, 24), (68, 6), (76, -14), (84, -12), (90, 6), (104, 4), (120, -24),
                   (150, -40), (180, -43))
DRAWN_BACK_EDGE = curve((0, 37), (30, 33), (55, 19), (75, 2), (90, 4), (104, 0), (120, -28), (150, -42), (180, -45))


def _shell(skull, edge, volume, top=90, columns=24):
    def surface(u, v):
        azimuth = 360 * u - 180
        low = edge(np.abs(azimuth))
        elevation = low + (top - low) * v ** 1.4
        lift = volume(azimuth, elevation) * np.sqrt(np.clip(v / 0.14, 0, 1)) - 0.001
        return skull.point(azimuth, elevation, lift)
    return Patch("scalp", surface, columns, ON_SKULL, (120, 120), fineness=(0.7, 0.7, 1.6 if top == 90 else 0.7))


def _strand(points, widths, flatness, bind=ON_SKULL, columns=4, facing=unit, levels=(0,), fineness=0.62):
    rows = [(*p, w, w * flatness) for p, w in zip(points, widths)]
    return tube("lock", rows, columns, bind, facing, texels=(56, 120), levels=levels, fineness=fineness)


def _lock(skull, path, width, flatness=0.45, **options):
    """A pointed lock along (azimuth, elevation, lift) stations."""
    stations = np.array(path, float)
    t = np.linspace(0, 1, 7)
    fine = np.polyval(np.polyfit(np.linspace(0, 1, len(path)), stations, len(path) - 1), t[:, None])
    return _strand(skull.point(*fine.T), width * np.array([0.45, 0.85, 1, 0.98, 0.8, 0.48, 0.02]), flatness, **options)


def _even(thickness, crown=0.0):
    return lambda azimuth, elevation: thickness + crown * ramp(elevation, 5, 55)


def _side_parting(skull):
    locks = [([(42, 52, .012), (8, 47, .027), (-38, 25, .008)], .029),
             ([(45, 60, .014), (-5, 62, .031), (-62, 28, .012)], .034),
             ([(40, 44, .008), (20, 39, .018), (-8, 24, .006)], .02),
             ([(70, 66, .016), (-40, 80, .031), (-85, 34, .014)], .036),
             ([(44, 54, .012), (60, 38, .019), (70, 14, .007)], .024),
             ([(70, 62, .014), (88, 44, .021), (100, 18, .009)], .03),
             ([(175, 75, .016), (150, 42, .022), (148, -6, .009)], .044),
             ([(-170, 78, .018), (-146, 46, .023), (-144, -4, .009)], .044)]
    return [_shell(skull, SHORT_EDGE, _even(0.009, 0.012), columns=20)] + [_lock(skull, *lock) for lock in locks]


def _quiff(skull):
    locks = [([(a + 12, 33, -.002), (a - 2, 48, .026 - abs(a) * .0002), (a * 1.3 - 38, 64, .04 - abs(a) * .0004)], .032,
              0.6)
             for a in (-34, -12, 10, 30)]
    locks += [([(a, 40, .004), (a * 1.55, 52, .02), (a * 2.4, 36, .014)], .032) for a in (-56, 56)]
    locks += [([(a, 62, .016), (a * 3.5, 76, .028), (a * 6.5, 50, .018)], .034) for a in (-24, 24)]
    return [_shell(skull, SHORT_EDGE, _even(0.005, 0.016))] + [_lock(skull, *lock) for lock in locks]


def _tousled(skull):
    locks = [([(a * 0.6 + 14, 72, .014), (a + 6, 47, .026), (a - 7, 19 + abs(a) * .04, .009)], .027)
             for a in (-44, -16, 14, 42)]
    locks += [([(a, 66, .014), (a + 4, 28, .026), (a + 9, end, .022)], .037)
              for a, end in ((68, -2), (105, -10), (140, -34), (175, -40), (-150, -34), (-118, -10), (-82, -2))]
    return [_shell(skull, SHORT_EDGE, _even(0.012, 0.01), columns=14)] + [_lock(skull, *lock) for lock in locks]


def _swept_fringe(skull):
    locks = [([(22, 56, .012), (-16, 39, .025), (-66, 6, .01)], .028),
             ([(22, 64, .015), (-35, 54, .03), (-84, 12, .013)], .033),
             ([(18, 56, .012), (48, 34, .024), (72, 2, .01)], .026)]
    return [_lock(skull, *lock, levels=(0, 1)) for lock in locks]


def _wisps(skull):
    return both(_lock(skull, [(66, 22, .005), (72, -8, .009), (66, -38, .009)], .011, 0.6))


def _tail(points, widths):
    return _strand(points, widths, 0.9, SWINGING, 8, (1, 0, 0), (0, 1, 2))


def _ponytail(skull):
    tail = _tail([(0, .06, -.11), (0, .078, -.145), (0, .066, -.185), (0, 0, -.208), (0, -.09, -.195), (0, -.17, -.185),
                  (0, -.24, -.2)], [.024, .018, .034, .045, .04, .024, .001])
    tie = tube("ribbon", [(0, .071, -.133, .022, .022), (0, .076, -.142, .026, .026), (0, .078, -.153, .021, .021)], 8,
               ON_SKULL, (1, 0, 0), levels=(0,))
    return [_shell(skull, DRAWN_BACK_EDGE, _even(0.014, 0.009)), *_swept_fringe(skull), *_wisps(skull), tail, tie]


def _bob(skull):
    def curtain(u, v):
        azimuth = 58 + 244 * u
        fall = np.clip(v / 0.55, 0, 1)
        lower = np.clip((v - 0.55) / 0.45, 0, 1)
        point = skull.point(azimuth, 62 * (1 - fall),
                            0.011 + 0.013 * ramp(v, 0, 0.3) + 0.003 * np.cos(u * 16 * np.pi) * fall)
        edge = ramp(np.minimum(u, 1 - u), 0.06, 0)
        spread = curve((0, 1), (0.45, 1.03), (0.75, 0.96), (0.9, 0.8), (1, 0.42))(lower) * (1 - 0.17 * edge)
        drop = curve((0, 0), (0.75, 0.115), (0.9, 0.132), (1, 0.11))(lower)
        return point * np.stack([spread, np.ones_like(u), spread], -1) - drop[..., None] * np.array([0, 1, 0])
    frame = both(_lock(skull, [(52, 44, .012), (64, -2, .015), (56, -48, .014)], .022, 0.6))
    return [_shell(skull, DRAWN_BACK_EDGE, _even(0.011, 0.008), columns=16), *_swept_fringe(skull), *frame,
            Patch("scalp", curtain, 16, ON_SKULL, (120, 120), fineness=0.6)]


def _bun(skull):
    bun = ball("scalp", (0, 0.125, -0.105), (0.055, 0.05, 0.055), 10, ON_SKULL, texels=(120, 120))
    parting = both(_lock(skull, [(0, 52, .006), (36, 33, .016), (80, 6, .007)], .027, levels=(0, 1)),
                   _lock(skull, [(0, 66, .008), (60, 50, .019), (110, 20, .008)], .03))
    return [_shell(skull, DRAWN_BACK_EDGE, _even(0.01, 0.005)), *parting, *_wisps(skull), bun]


def styles(figure):
    skull = Skull(figure)
    return [placed(style(skull)) for style in figure.pick((_side_parting, _quiff, _tousled), (_ponytail, _bob, _bun))]


def under_hat(figure):
    """What shows below a hat or the helmet."""
    skull = Skull(figure)
    patches = [_shell(skull, figure.pick(SHORT_EDGE, DRAWN_BACK_EDGE), _even(0.008), top=48,
                      columns=figure.pick(24, 16))]
    if figure.female:
        patches += [*_wisps(skull), _lock(skull, [(5, 42, .002), (-36, 27, .005), (-68, 2, .005)], .014, 0.35),
                    _tail([(0, -.035, -.095), (0, -.05, -.132), (0, -.085, -.158), (0, -.15, -.168), (0, -.23, -.168),
                           (0, -.31, -.178)], [.03, .018, .033, .041, .03, .001]),
                    tube("ribbon", [(0, -.044, -.122, .022, .022), (0, -.05, -.131, .026, .026),
                                    (0, -.058, -.14, .021, .021)], 8, ON_SKULL, (1, 0, 0), levels=(0,))]
    return placed(patches)


def _whiskers(skull, span, upper, lower, thickness, columns):
    def surface(u, v):
        azimuth = span * (2 * u - 1)
        high, low = upper(np.abs(azimuth)), lower(np.abs(azimuth))
        swell = np.clip(np.sin(np.pi * v), 0, 1) ** 0.5 * ramp(np.abs(azimuth), span * 1.02, span * 0.6)
        return skull.point(azimuth, high + (low - high) * v, thickness * swell - 0.0005)
    return Patch("whiskers", surface, columns, ON_SKULL, (72, 72), levels=(0, 1))


def beards(figure):
    """A full beard, a moustache and a goatee."""
    skull = Skull(figure)
    moustache = lambda width, tip: both(_lock(skull, [(-2, -32, .003), (11, -32, .005), tip], width, 0.6,
                                              levels=(0, 1)))
    full = _whiskers(skull, 88, curve((0, -44), (14, -43), (27, -33), (45, -31), (66, -22), (76, -8), (88, -8)),
                     curve((0, -72), (50, -70), (75, -56), (88, -30)), 0.012, 10)
    goatee = _whiskers(skull, 26, curve((0, -44), (15, -44), (26, -40)), curve((0, -68), (26, -60)), 0.01, 6)
    return [placed(beard) for beard in ([full, *moustache(0.0075, (29, -30, .003))], moustache(0.009, (28, -27, .006)),
                                        [goatee, *moustache(0.006, (24, -30, .002))])]


class HairColour:
    """Paints strands, with a sheen across them."""

    def __init__(self, base, light):
        self.base, self.light = base, light

    def _strands(self, c, count, sheen_at):
        turn = 2 * np.pi * c.u
        streak = 0.5 * np.sin(turn * count + 1.5 * np.sin(turn * 3)) + 0.3 * np.sin(turn * (2 * count + 1) + 2 * c.v)
        c.fill(self.base)
        c.blend(self.light, 0.2 + 0.17 * streak + 0.45 * np.exp(-((c.v - sheen_at + 0.05 * streak) / 0.14) ** 2))

    def scalp(self, c):
        self._strands(c, 17, 0.55)
        c.darken(0.18 * ramp(c.v, 0.3, 0))

    def lock(self, c):
        self._strands(c, 6, 0.42)

    def whiskers(self, c):
        c.fill(mix(self.base, self.light, 0.2))
        c.darken(0.07 + 0.07 * np.sin(c.u * 90 + 3 * np.sin(c.v * 7)))

    def ribbon(self, c):
        c.fill(0x2E8C86)
