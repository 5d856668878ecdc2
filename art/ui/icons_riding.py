"""Horses, riders and tack."""

from .painter import (CHESTNUT, CREAM, DARK, GOLD, GREEN, INK, LEAF, LEATHER, NAVY, RED, SILVER, SKIN, STEEL, STRAW,
                      WHITE, WOOD, mix)
from .registry import glyph, icon

HEAD = """M 22 93 C 18 66 26 36 50 22 C 50 15 52 9 56 5 C 61 10 62 16 62 22 C 70 29 78 44 91 59
          C 95 65 92 72 86 74 C 81 77 76 75 73 70 C 69 65 64 64 58 60 C 57 71 64 82 70 93 Z"""
MANE = """M 54 20 C 34 14 22 26 15 38 L 21 37 C 12 46 9 56 8 66 L 14 61 C 9 72 8 82 11 93 L 27 93
          C 32 84 30 78 30 73 L 35 76 C 37 66 36 60 36 55 L 41 57 C 43 48 43 42 44 37 L 48 38 Q 50 28 54 20"""


def shoe(p):
    arc = p.line("M 29 16 C 6 48 16 83 50 83", 18) | p.line("M 19 15 L 31 15", 12)
    return arc.symmetric()


def paint_head(p, coat, mane):
    head = p.path(HEAD).rounded(1)
    p.solid(p.path("M 58 24 Q 60 12 68 8 Q 71 18 66 28 Z"), mix(coat, INK, 0.25))
    p.solid(head, coat)
    p.flat(p.path("M 58 60 Q 50 56 48 47 Q 46 62 58 72 Z"), INK, 0.28)
    p.soft(p.circle(88, 69, 12), INK, 0.5, 2, within=head)
    p.flat(p.path("M 67 29 Q 76 38 90 58 L 85 57 Q 76 46 69 36 Z") & head, CREAM)
    p.solid(p.path(MANE), mane)
    p.solid(p.path("M 56 21 Q 68 18 72 34 Q 66 30 64 28 L 63 33 Q 58 28 56 21"), mane, 1)
    p.flat(p.oval(65, 40, 3.6, 3, 35) | p.oval(86, 64, 1.7, 2.8, -25) | p.line("M 78 68 L 83 73", 1.3), "#24140b")
    p.flat(p.circle(64.3, 39, 1), WHITE)


def _galloper(p):
    """A whole horse at the gallop, facing right."""
    body = p.path("""M 22 44 C 30 37 42 44 54 40 C 60 32 66 23 76 21 L 78 14 L 82 22 C 87 27 91 33 96 39
                     Q 96 45 90 44 C 86 41 82 40 79 37 C 76 43 76 50 73 57 C 66 66 50 64 38 61 C 26 66 16 56 22 44""")
    upper = p.line("M 69 56 L 83 60 M 65 58 L 72 70 M 28 55 L 23 69 M 33 56 L 38 69", 8)
    lower = p.line("M 83 60 L 91 71 M 72 70 L 63 80 M 23 69 L 14 72 L 8 84 M 38 69 L 30 76 L 33 87", 5)
    hair = p.path("""M 24 43 C 14 34 8 42 4 58 C 12 56 13 47 22 48 Z
                     M 77 21 C 66 16 58 24 55 28 L 58 29 L 50 35 L 54 36 L 49 41 C 62 40 64 28 77 23 Z""")
    return body | upper | lower, hair


@icon
def horse(p):
    paint_head(p, CHESTNUT, DARK)


@icon
def gallop(p):
    body, hair = _galloper(p)
    p.solid(body, CHESTNUT)
    p.solid(hair, DARK, 1)
    p.flat(p.circle(83, 29, 1.6), INK)


@glyph
def horse_mark(p):
    return (p.path(HEAD) - p.path(MANE).grown(2.5) - p.circle(66, 40, 3.2)) | p.path(MANE)


@glyph
def jump(p):
    body, hair = _galloper(p)
    fence_ = p.line("M 48 83 L 48 96 M 88 83 L 88 96 M 44 89 L 92 89", 6)
    return (body | hair).grown(0.6).turned(-16).moved(0, -5) | fence_


@icon
def foal(p):
    coat = "#dda25e"
    p.solid(p.line("M 35 56 L 38 72 L 36 90 M 56 58 L 55 90", 6), mix(coat, INK, 0.2))
    p.solid(p.path("M 24 45 C 10 42 8 54 9 64 C 17 61 19 54 24 52 Z"), DARK)
    neck = p.path("M 48 45 L 60 19 L 62 6 L 69 15 C 78 17 82 26 91 33 Q 92 42 84 41 L 72 36 L 68 56 Z").rounded(1.5)
    p.solid(p.box(20, 41, 69, 64, 12) | neck | p.line("M 28 56 L 23 73 L 24 90 M 63 58 L 66 90", 7), coat)
    p.solid(p.line("M 61 18 Q 53 27 49 40", 6), DARK, 1)
    p.flat(p.circle(73, 25, 2.6) | (p.where(p.y > 88) & p.where(p.pixels[..., 3] > 0.5)), INK)


@icon
def horseshoe(p):
    p.solid(shoe(p), SILVER)
    p.flat((p.circle(22, 34, 2.6) | p.circle(20, 52, 2.6) | p.circle(26, 70, 2.6) | p.circle(41, 82, 2.6)).symmetric(), INK)


@icon
def saddle(p):
    pad = p.path("M 12 32 L 88 32 L 86 72 L 14 72 Z").rounded(10)
    p.solid(pad, GREEN)
    p.flat(pad.grown(-3) - pad.grown(-5), GOLD)
    p.solid(p.path("M 38 34 L 78 30 C 86 50 76 68 58 68 C 42 68 38 54 38 34"), mix(LEATHER, INK, 0.15))
    p.solid(p.path("M 10 13 C 24 10 30 28 50 28 C 64 28 70 16 82 19 Q 90 28 82 36 C 60 46 30 46 16 37 Q 10 28 10 13"), CHESTNUT)
    p.solid(p.box(55, 43, 61, 74), DARK, 1)
    p.solid(p.line("M 48 90 C 46 68 70 68 68 90 Z", 4.5), SILVER)


def _saddle_with_arrow(p, arrow, colour):
    saddle(p)
    p.solid(p.path(arrow).rounded(1.5), colour, 2.4)


@icon
def mount(p):
    _saddle_with_arrow(p, "M 25 42 L 47 69 L 34 69 L 34 93 L 16 93 L 16 69 L 3 69 Z", "#8fdc55")


@icon
def dismount(p):
    _saddle_with_arrow(p, "M 25 96 L 47 69 L 34 69 L 34 46 L 16 46 L 16 69 L 3 69 Z", GOLD)


@icon
def lead_rein(p):
    horse(p)
    p.solid(p.line("M 83 51 L 72 65 M 76 59 L 56 47 L 53 27", 3.6), RED, 1)
    p.solid(p.line("M 72 67 C 70 90 84 94 92 84", 4), CREAM, 1.4)
    p.solid(p.circle(73, 64, 3.4), GOLD, 1)


@icon
def ear_net(p):
    ears = p.path("M 24 48 C 14 32 16 16 22 6 C 36 14 43 26 44 40 Z").symmetric()
    p.solid(ears, mix(NAVY, WHITE, 0.15))
    cap = p.path("M 51 32 C 30 32 18 42 16 60 C 30 64 38 78 51 92").symmetric()
    p.solid(cap, NAVY)
    p.flat((cap.grown(-3) - cap.grown(-6)) & p.where(p.y > 50), GOLD)
    p.flat(p.star(50, 57, 9, 4), CREAM)


@icon
def leg_wrap(p):
    p.solid(p.path("M 32 6 L 60 6 L 57 62 Q 64 70 68 80 L 42 84 Q 30 72 35 60 Z").rounded(2), CHESTNUT)
    p.solid(p.path("M 41 81 L 68 76 L 79 93 L 39 93 Z").rounded(2), DARK)
    p.solid(p.box(28, 20, 63, 64, 7), GREEN)
    p.solid(p.box(38, 28, 67, 36, 3) | p.box(38, 46, 67, 54, 3), CREAM, 1)


@icon
def hat(p):
    p.solid(p.line("M 28 60 L 46 87 L 58 60", 4.5), LEATHER)
    p.solid(p.path("M 60 52 Q 84 52 95 66 Q 76 69 56 63 Z") | p.circle(45, 14, 5), mix(NAVY, INK, 0.4))
    p.solid(p.path("M 9 62 C 2 0 84 0 80 58 Q 44 68 9 62"), NAVY)
    p.flat(p.line("M 11 54 Q 44 59 78 50", 4), GOLD)
    p.flat(p.line("M 21 38 Q 25 26 37 23", 4), WHITE, 0.45)


@icon
def shirt(p):
    p.solid(p.path("M 51 14 L 34 12 L 20 19 L 5 46 L 21 54 L 27 44 L 26 90 L 51 90").symmetric().rounded(2), RED)
    p.solid(p.path("M 36 10 L 50 24 L 39 33 L 31 16 Z").symmetric(), CREAM, 1)
    p.flat(p.circle(50, 40, 2.8) | p.circle(50, 54, 2.8) | p.circle(50, 68, 2.8), GOLD)


@icon
def rider(p):
    p.solid(p.path("M 14 93 C 14 62 86 62 86 93 Z"), RED)
    p.solid(p.path("M 38 68 L 62 68 L 50 90 Z"), CREAM, 1)
    p.solid(p.oval(50, 46, 21, 24), SKIN)
    p.solid(p.path("M 26 38 C 22 -3 78 -3 74 38 Z"), NAVY)
    p.solid(p.path("M 24 37 Q 50 25 76 37 Q 50 44 24 37"), mix(NAVY, INK, 0.4), 1)
    p.flat(p.oval(42, 50, 2.4, 3).symmetric() | p.line("M 44 59 Q 50 64 56 59", 2), INK)


@icon
def fence(p):
    p.solid(p.box(12, 14, 23, 88, 3).symmetric() | p.box(6, 84, 29, 92, 3).symmetric(), CREAM)
    for y in (28, 48, 68):
        pole = p.box(6, y - 5, 94, y + 5, 5)
        p.solid(pole, WHITE)
        p.flat(pole & p.where((p.x + 7.5) // 16.5 % 2 == 1), RED)


@icon
def flag(p):
    cloth = p.path("M 22 14 C 44 2 62 28 90 14 L 90 58 C 62 72 44 46 22 58 Z")
    p.solid(cloth, WHITE)
    wave = p.y + 4 * ((p.x < 56) * (1 - ((p.x - 39) / 17) ** 2) - (p.x >= 56) * (1 - ((p.x - 73) / 17) ** 2))
    p.flat(cloth & p.where(((p.x - 22) // 17 + (wave - 14).clip(0, 43) // 14.7) % 2 == 0), "#33302e")
    p.solid(p.line("M 18 12 L 18 90", 7), WOOD)
    p.solid(p.circle(18, 11, 5.5), GOLD)


@icon
def trail(p):
    p.solid(p.path("M 6 90 L 6 62 Q 40 40 94 60 L 94 90 Z").rounded(6), LEAF)
    p.flat(p.path("M 34 90 C 66 72 30 66 46 51 L 53 51 C 46 62 86 70 66 90 Z"), "#ecd49c")
    p.solid(p.box(72, 48, 78, 64), LEATHER)
    p.solid(p.path("M 75 8 L 88 32 L 84 32 L 94 52 L 56 52 L 66 32 L 62 32 Z"), GREEN)
    p.solid(p.line("M 18 20 L 18 64", 4), STEEL)
    p.solid(p.path("M 20 19 L 44 29 L 20 39 Z"), RED)


@icon
def ranch_hat(p):
    p.solid(p.path("M 51 26 C 42 14 30 16 28 30 L 24 62 L 51 62").symmetric(), WOOD)
    p.flat(p.path("M 25 50 Q 50 58 75 50 L 76 62 L 24 62 Z"), DARK)
    p.solid(p.path("M 51 64 Q 22 64 6 46 C 2 72 28 82 51 82").symmetric(), CHESTNUT)


@icon
def comb(p):
    p.solid(p.line("".join(f"M {x} 44 L {x} 68" for x in range(14, 88, 12)), 6).turned(-30), GOLD, 1)
    p.solid(p.box(9, 30, 91, 48, 8).turned(-30), GOLD)


@icon
def palette(p):
    p.solid(p.path("M 50 12 C 4 12 -6 76 42 88 C 62 92 50 68 66 66 C 104 66 100 12 50 12"), CREAM)
    for x, y, colour in ((30, 64, INK), (27, 41, LEATHER), (48, 29, STRAW), (72, 39, RED)):
        p.flat(p.circle(x, y, 9), colour)


@icon
def moustache(p):
    p.solid(p.path("M 51 42 C 34 22 26 56 5 42 C 4 74 40 74 51 56").symmetric(), LEATHER)
