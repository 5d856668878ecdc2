"""Feed, care, pets and buildings."""

from .painter import BLUE, CHESTNUT, CREAM, DARK, GREEN, INK, LEAF, LEATHER, ORANGE, RED, STRAW, WHITE, WOOD
from .registry import building, icon


@icon
def carrot(p):
    p.solid((p.oval(50, 14, 6, 17) | p.oval(39, 18, 5, 15, -35).symmetric()).turned(40), LEAF)
    p.solid(p.path("M 33 38 C 32 22 68 22 67 38 Q 63 76 53 102 Q 50 106 47 102 Q 37 76 33 38").turned(40), ORANGE)
    p.flat(p.line("M 36 46 L 47 47 M 54 60 L 62 59 M 42 74 L 50 75", 2.6).turned(40), "#b4540f")


@icon
def hay(p):
    p.solid(p.path("M 7 42 L 28 22 L 93 22 L 93 62 L 74 84 L 7 84 Z").rounded(4), STRAW)
    p.flat(p.path("M 9 42 L 28 23 L 91 23 L 74 42 Z"), WHITE, 0.3)
    p.flat(p.path("M 74 42 L 92 24 L 92 62 L 74 83 Z"), LEATHER, 0.35)
    stalks = "M 12 52 L 21 52 M 32 57 L 48 57 M 13 66 L 20 66 M 34 72 L 46 72 M 61 52 L 69 52 M 62 68 L 69 68 M 44 33 L 56 33"
    p.flat(p.line(stalks, 2), "#b98a24")
    p.flat(p.line("M 26 83 L 26 42 L 45 23 M 55 83 L 55 42 L 74 23", 4), "#a23c2a")


@icon
def oats(p):
    p.solid(p.path("M 24 34 C 30 4 70 4 76 34 Z"), STRAW)
    p.flat(p.oval(42, 21, 3, 1.6, -30) | p.oval(54, 18, 3, 1.6, 20) | p.oval(62, 25, 3, 1.6, 50), "#b98a24")
    p.solid(p.path("M 24 38 C 8 70 10 92 30 92 L 70 92 C 90 92 92 70 76 38 Z"), "#c9a470")
    p.solid(p.box(17, 30, 83, 43, 6), "#e0c493")
    ear = p.line("M 50 84 L 50 60", 2.5) | p.oval(50, 55, 3, 6)
    p.flat(ear | (p.oval(43, 64, 3, 6.5, -45) | p.oval(43, 74, 3, 6.5, -45)).symmetric(), GREEN)


@icon
def apple(p):
    p.solid(p.line("M 50 32 Q 50 18 43 10", 5), LEATHER)
    p.solid(p.path("M 51 30 C 26 14 6 34 12 60 C 18 86 36 96 51 88").symmetric(), RED)
    p.solid(p.path("M 53 22 Q 58 4 80 8 Q 74 26 53 22"), LEAF)
    p.flat(p.line("M 22 52 Q 22 39 32 36", 5), WHITE, 0.55)


@icon
def brush(p):
    p.solid(p.path("M 15 52 L 85 52 L 90 78 L 10 78 Z").rounded(3).turned(-18), STRAW)
    p.flat(p.line("".join(f"M {x} 58 L {x + (x - 50) / 8} 77" for x in range(23, 80, 9)), 2).turned(-18), "#a87a22")
    p.solid(p.line("M 30 40 C 32 16 68 16 70 40", 8).turned(-18), GREEN)
    p.solid(p.box(9, 37, 91, 56, 9).turned(-18), CHESTNUT)


@icon
def water(p):
    p.solid(p.circle(50, 62, 30) | p.path("M 50 6 Q 60 26 75 45 L 25 45 Q 40 26 50 6"), BLUE)
    p.flat(p.line("M 31 62 Q 32 76 44 80", 5), WHITE, 0.7)


@icon
def paw(p):
    toes = (p.oval(17, 46, 9.5, 13, -25) | p.oval(37, 24, 10, 15, -10)).symmetric()
    p.solid(toes | p.path("M 51 46 C 36 46 34 60 25 68 C 15 82 28 94 51 86").symmetric(), CHESTNUT)


@icon
def bone(p):
    knobs = (p.circle(17, 40, 12) | p.circle(17, 60, 12)).symmetric()
    p.solid((knobs | p.box(17, 40, 83, 60)).turned(-35), CREAM)


@icon
def barn(p):
    p.solid(p.path("M 14 91 L 14 48 L 26 24 L 50 12 L 74 24 L 86 48 L 86 91 Z"), "#c4453a")
    p.solid(p.line("M 9 52 L 24 22 L 50 9.5 L 76 22 L 91 52", 7), DARK)
    p.flat(p.line("M 33 89 L 33 56 L 67 56 L 67 89 Z L 67 56 M 33 56 L 67 89", 4), CREAM)
    p.flat(p.circle(50, 35, 9), CREAM)
    p.flat(p.circle(50, 35, 5.5), INK)


@building
def pool(p):
    basin = p.box(7, 44, 93, 88, 12)
    p.solid(basin, BLUE)
    waves = "M 16 {0} Q 24 {1} 33 {0} Q 41 {2} 50 {0} Q 58 {1} 67 {0} Q 75 {2} 84 {0}"
    p.flat(p.line(waves.format(64, 57, 71) + waves.format(77, 70, 84), 3.5), WHITE, 0.8)
    p.solid(p.line("M 36 54 L 36 22 C 36 10 50 10 50 20 M 60 54 L 60 22 C 60 10 74 10 74 20 M 36 32 L 60 32 M 36 45 L 60 45", 5), CREAM)


@building
def walker(p):
    p.solid(p.oval(50, 77, 43, 14), "#e2c78e")
    p.solid(p.line("M 50 40 L 50 76 M 18 42 L 18 74 M 82 42 L 82 74", 5) | p.line("M 18 62 Q 50 76 82 62", 4), WOOD)
    p.solid(p.path("M 50 10 Q 68 30 94 42 Q 50 54 6 42 Q 32 30 50 10"), GREEN)
