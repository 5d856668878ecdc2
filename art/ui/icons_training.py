"""Exercises, and the places to do them in."""

from .painter import BLUE, CREAM, DARK, GOLD, GREEN, INK, LEAF, NAVY, RED, STEEL, WHITE, WOOD
from .registry import building, icon

SAND = "#ecd49c"


def striped_pole(p, left, right, y, colour, thickness=8):
    pole = p.box(left, y - thickness / 2, right, y + thickness / 2, thickness / 2)
    p.solid(pole, WHITE)
    p.flat(pole & p.where((p.x - left) * 5 // (right - left) % 2 == 1), colour)


@icon
def cavaletti(p):
    for left, y in ((26, 28), (10, 66)):
        for x in (left + 6, left + 58):
            p.solid(p.line(f"M {x - 8} {y - 9} L {x + 8} {y + 19} M {x + 8} {y - 9} L {x - 8} {y + 19}", 6), WOOD)
        striped_pole(p, left, left + 64, y, BLUE, 11)


@icon
def grid(p):
    for left, top, colour in ((46, 8, GOLD), (26, 29, BLUE), (6, 50, RED)):
        p.solid(p.box(left + 2, top, left + 9, top + 42, 2) | p.box(left + 39, top, left + 46, top + 42, 2), CREAM)
        striped_pole(p, left, left + 48, top + 12, colour, 10)


@icon
def moon(p):
    p.solid((p.circle(46, 52, 39) - p.circle(68, 38, 33)).rounded(2), GOLD)
    p.solid(p.star(74, 34, 17, 8), CREAM)


@building
def treadmill(p):
    p.solid(p.line("M 20 66 L 20 38 L 78 28 L 78 58 M 20 51 L 78 42", 5), STEEL)
    p.solid(p.line("M 18 78 L 82 68", 20), DARK)
    for x, y in ((18, 78), (39, 74.7), (61, 71.3), (82, 68)):
        p.flat(p.circle(x, y, 5.5), STEEL)
    p.solid(p.box(66, 10, 93, 31, 4), GREEN)
    p.flat(p.line("M 70 21 L 75 21 L 78 15 L 82 26 L 85 21 L 89 21", 2.2), WHITE)


@building
def outdoor_arena(p):
    p.solid(p.circle(74, 26, 17) | p.circle(60, 32, 11), LEAF)
    p.solid(p.path("M 22 46 L 78 46 L 94 86 L 6 86 Z").rounded(3), SAND)
    p.solid(p.line("M 22 34 L 22 47 M 50 34 L 50 47 M 78 34 L 78 47 M 9 72 L 22 38 L 78 38 L 91 72", 4), WOOD)
    p.solid(p.box(34, 50, 39, 70, 1).symmetric(), CREAM)
    striped_pole(p, 31, 69, 57, RED, 6)
    p.solid(p.line("M 9 70 L 9 89 M 30 74 L 30 89 M 9 78 L 30 78", 5).symmetric(), WOOD)


@building
def indoor_arena(p):
    p.solid(p.box(11, 46, 89, 88), CREAM)
    p.solid(p.path("M 5 50 L 22 24 L 78 24 L 95 50 Z").rounded(1.5), GREEN)
    p.solid(p.box(43, 16, 57, 25) | p.path("M 39 17 L 50 7 L 61 17 Z"), RED)
    p.solid(p.path("M 37 88 L 37 68 C 37 52 63 52 63 68 L 63 88 Z"), WOOD)
    p.flat(p.line("M 50 57 L 50 88", 1.6), INK)
    p.solid(p.box(17, 58, 30, 73, 2).symmetric(), BLUE)


@building
def grand_arena(p):
    p.solid(p.line("M 50 24 L 50 7", 3), STEEL)
    p.solid(p.path("M 51 6 L 68 11 L 51 17 Z"), GOLD)
    p.solid(p.box(13, 40, 87, 72), NAVY)
    for row, y in enumerate((54, 64)):
        for seat, x in enumerate(range(24, 80, 13)):
            p.flat(p.circle(x, y, 4), (GOLD, CREAM, RED, LEAF)[(seat + 2 * row) % 4])
    roof = p.path("M 20 22 L 80 22 L 94 44 L 6 44 Z").rounded(2)
    p.solid(roof, WHITE)
    p.flat(roof & p.where(((p.x - 50) / (p.y + 25) * 5.5 + 0.5) // 1 % 2 == 0), RED)
    p.solid(p.path("M 12 71 L 88 71 L 94 90 L 6 90 Z").rounded(2), SAND)
    p.solid(p.box(10, 68, 90, 76, 2), GREEN)
