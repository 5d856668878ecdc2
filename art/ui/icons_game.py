"""Money, rewards, attributes and other things of the game."""

from .icons_riding import shoe
from .painter import (BLUE, BRONZE, CREAM, DARK, GOLD, GREEN, INK, LEAF, NAVY, ORANGE, PINK, PURPLE, RED, SILVER,
                      SKIN, STEEL, WHITE, WOOD, mix)
from .registry import icon


@icon
def coin(p):
    p.solid(p.circle(50, 50, 43), GOLD)
    p.gradient(p.circle(50, 50, 33), "#d98f16", "#f2b52c")
    p.flat(shoe(p).scaled(0.52).moved(0.5, 2), "#a8650c")
    p.flat(shoe(p).scaled(0.52), "#ffe98f")


@icon
def gem(p):
    p.solid(p.path("M 27 15 L 73 15 L 94 40 L 50 91 L 6 40 Z").rounded(2), BLUE)
    p.flat(p.path("M 27 15 L 50 15 L 31 40 L 7 40 Z"), "#9fe0ff")
    p.flat(p.path("M 50 15 L 69 40 L 31 40 Z"), "#d5f3ff")
    p.flat(p.path("M 50 15 L 73 15 L 93 40 L 69 40 Z"), "#6cc8fa")
    p.flat(p.path("M 31 40 L 69 40 L 50 90 Z"), "#55bdf8")
    p.flat(p.path("M 69 40 L 93 40 L 50 90 Z"), "#2179cb")
    p.flat(p.star(30, 27, 10, 2.5, 4), WHITE)


def _star(p, colour):
    p.solid(p.star(50, 54, 52, 25).rounded(4), colour)
    p.flat(p.star(50, 53, 29, 14).rounded(2), WHITE, 0.3)


@icon
def star(p):
    _star(p, GOLD)


@icon
def xp(p):
    _star(p, PURPLE)


def _cup(p, metal):
    p.solid(p.line("M 28 21 L 12 21 C 10 42 20 50 34 52", 6).symmetric(), metal)
    p.solid(p.path("M 45 56 L 55 56 Q 54 72 66 78 L 34 78 Q 46 72 45 56"), metal)
    p.solid(p.path("M 25 12 L 75 12 C 77 46 66 63 50 63 C 34 63 23 46 25 12"), metal)
    p.solid(p.box(22, 8, 78, 16, 4), mix(metal, WHITE, 0.25))
    p.solid(p.box(27, 77, 73, 93, 4), DARK)
    p.flat(p.box(39, 82, 61, 88, 2), metal)
    p.flat(p.star(50, 37, 14, 6.5), WHITE, 0.85)


@icon
def cup_gold(p):
    _cup(p, GOLD)


@icon
def cup_silver(p):
    _cup(p, SILVER)


@icon
def cup_bronze(p):
    _cup(p, BRONZE)


@icon
def rosette(p):
    p.solid(p.path("M 34 52 L 51 58 L 41 95 L 33 84 L 20 88 Z").symmetric(), NAVY)
    p.solid(p.star(50, 39, 37, 28, 14).rounded(2), BLUE)
    p.solid(p.circle(50, 39, 20), CREAM)
    p.solid(p.star(50, 40, 15, 7), GOLD, 1)


@icon
def heart(p):
    p.solid(p.path("M 51 27 C 40 2 5 12 7 40 C 9 62 36 77 51 91").symmetric().rounded(2), RED)
    p.flat(p.line("M 18 37 Q 19 25 30 24", 5), WHITE, 0.6)


@icon
def male(p):
    p.solid(p.ring(40, 60, 25, 13) | p.line("M 59 41 L 84 16 M 60 15 L 85 15 L 85 40", 12), BLUE)


@icon
def female(p):
    p.solid(p.ring(50, 36, 23, 13) | p.line("M 50 62 L 50 88 M 34 76 L 66 76", 12), PINK)


@icon
def lock(p):
    p.solid(p.line("M 32 48 L 32 32 C 32 7 68 7 68 32 L 68 48", 10), STEEL)
    p.solid(p.box(17, 43, 83, 92, 10), GOLD)
    p.flat(p.circle(50, 62, 7.5) | p.line("M 50 64 L 50 77", 7), INK)


@icon
def clock(p):
    p.solid(p.box(40, 6, 60, 14, 3) | p.box(46, 10, 54, 22) | p.line("M 75 28 L 81 22", 8), STEEL)
    p.solid(p.circle(50, 56, 37), GREEN)
    p.solid(p.circle(50, 56, 28), CREAM, 1)
    p.flat(p.line("M 50 37 L 50 56 L 63 64", 5.5), INK)
    p.flat(p.circle(50, 56, 4.5), RED)


@icon
def calendar(p):
    page = p.box(10, 16, 90, 90, 9)
    p.solid(page, CREAM)
    p.solid(page & p.box(0, 0, 100, 38), RED, 1)
    p.solid(p.box(27, 7, 36, 26, 4).symmetric(), STEEL)
    for day in range(6):
        x, y = 21 + day % 3 * 21, 47 + day // 3 * 19
        p.flat(p.box(x, y, x + 16, y + 14, 3), GREEN if day == 4 else "#d3b98a")


@icon
def power(p):
    p.solid(p.path("M 46 6 L 76 6 L 60 37 L 84 37 L 33 98 L 44 57 L 19 57 Z").rounded(1.5), ORANGE)


@icon
def stamina(p):
    heart(p)
    p.flat(p.line("M 17 51 L 35 51 L 42 37 L 53 66 L 61 46 L 66 51 L 83 51", 5.5), WHITE)


@icon
def focus(p):
    p.solid(p.circle(50, 50, 43), BLUE)
    p.flat(p.circle(50, 50, 32), CREAM)
    p.flat(p.circle(50, 50, 22), "#2d8fd6")
    p.flat(p.circle(50, 50, 13), CREAM)
    p.flat(p.circle(50, 50, 7), RED)


@icon
def morale(p):
    p.solid(p.star(50, 50, 47, 33, 12).rounded(1.5), ORANGE)
    p.solid(p.circle(50, 50, 30), "#ffd84d", 1)
    p.flat(p.oval(39, 44, 3.5, 5).symmetric() | p.line("M 36 57 Q 50 73 64 57", 4.5), INK)


@icon
def fitness(p):
    p.solid(p.box(5, 44, 95, 56, 5).turned(-30), STEEL)
    p.solid(p.box(11, 32, 24, 68, 5).symmetric().turned(-30), LEAF)
    p.solid(p.box(22, 23, 37, 77, 6).symmetric().turned(-30), LEAF)


@icon
def genetics(p):
    strand = p.line("M 30 8 C 30 30 70 28 70 50 C 70 72 30 70 30 92", 9)
    p.solid(p.line("M 32 13 L 68 13 M 33 44 L 67 44 M 33 56 L 67 56 M 32 87 L 68 87", 5).scaled(0.9).turned(35), CREAM)
    p.solid(strand.mirrored().scaled(0.9).turned(35), PINK)
    p.solid(strand.scaled(0.9).turned(35), PURPLE)


@icon
def whistle(p):
    p.solid(p.ring(84, 35, 8, 4), RED)
    p.solid(p.circle(60, 58, 27) | p.path("M 6 31 L 60 31 L 60 56 L 6 47 Z").rounded(3), SILVER)
    p.flat(p.box(32, 30, 44, 39, 2), INK)
    p.solid(p.circle(60, 58, 12), STEEL, 1)


@icon
def hammer(p):
    p.solid(p.box(43, 22, 57, 100, 6).turned(40), WOOD)
    p.solid((p.path("M 16 34 Q 22 10 46 10 L 68 12 L 68 32 L 40 32 Q 28 26 16 34") | p.box(66, 8, 80, 36, 4)).turned(40), STEEL)


@icon
def map_(p):
    p.solid(p.path("M 7 24 L 35 15 L 65 24 L 93 15 L 93 78 L 65 87 L 35 78 L 7 87 Z"), "#b5d784")
    p.flat(p.path("M 35 15 L 65 24 L 65 87 L 35 78 Z"), GREEN, 0.2)
    p.flat(p.line("M 17 72 C 24 44 44 80 54 64 Q 58 58 68 60", 5), CREAM)
    p.solid(p.circle(68, 29, 14) | p.path("M 56 36 L 80 36 L 68 58 Z"), RED)
    p.flat(p.circle(68, 29, 5), CREAM)


@icon
def gift(p):
    p.solid(p.line("M 49 30 C 38 0 12 16 32 29 Z", 7).symmetric(), GOLD)
    p.solid(p.box(16, 45, 84, 92, 5), RED)
    p.solid(p.box(10, 31, 90, 49, 5), RED)
    p.solid(p.box(42, 30, 58, 92), GOLD, 1)


@icon
def cart(p):
    p.solid(p.line("M 9 16 L 21 16 L 34 68 L 80 68", 7), CREAM)
    p.solid(p.path("M 23 25 L 94 25 L 84 58 L 31 58 Z").rounded(3), GOLD)
    p.flat(p.line("M 44 34 L 46 50 M 58 34 L 58 50 M 73 34 L 70 50", 4), INK, 0.45)
    p.solid(p.circle(40, 83, 8) | p.circle(74, 83, 8), CREAM)


@icon
def tag(p):
    p.solid((p.path("M 50 0 L 74 24 L 74 92 L 26 92 L 26 24 Z").rounded(6) - p.circle(50, 22, 6)).turned(45), GOLD)
    p.flat(p.line("M 38 46 L 62 46 M 38 60 L 62 60 M 38 74 L 54 74", 5).turned(45), INK, 0.6)


@icon
def hand(p):
    fingers = "M 33 55 L 29 22 M 46 50 L 46 13 M 59 50 L 62 17 M 70 58 L 77 31 M 36 78 L 14 54"
    p.solid(p.line(fingers, 12) | p.box(28, 45, 76, 91, 21), SKIN)
    p.flat(p.line("M 42 62 Q 52 66 52 77", 2.5), "#c98c60")


@icon
def bulb(p):
    p.solid(p.box(37, 68, 63, 93, 8), STEEL)
    p.solid(p.circle(50, 36, 29) | p.path("M 28 54 L 72 54 L 63 74 L 37 74 Z"), "#ffd84d")
    p.flat(p.line("M 45 70 L 41 43 L 50 49 L 59 43 L 55 70", 3), ORANGE)


@icon
def done(p):
    p.solid(p.circle(50, 50, 43), "#46a04f")
    p.flat(p.line("M 29 52 L 44 66 L 71 35", 12), WHITE)


@icon
def book(p):
    p.solid(p.box(19, 18, 83, 92, 7), CREAM)
    p.solid(p.box(17, 8, 84, 79, 7), GREEN)
    p.flat(p.box(27, 8, 30, 79), INK, 0.4)
    p.flat(shoe(p).scaled(0.42).moved(6, -7), GOLD)


def _light(p, colour, sign):
    p.solid(p.circle(50, 50, 44), colour)
    p.flat(p.line(sign, 12), WHITE)


@icon
def light_push(p):
    _light(p, "#3fa83c", "M 30 59 L 50 37 L 70 59")


@icon
def light_steady(p):
    _light(p, "#2e97ea", "M 30 52 L 44 66 L 70 36")


@icon
def light_ease(p):
    _light(p, "#e8452f", "M 30 41 L 50 63 L 70 41")


@icon
def light_sprint(p):
    _light(p, "#f08a1c", "M 33 48 L 50 30 L 67 48 M 33 71 L 50 53 L 67 71")
