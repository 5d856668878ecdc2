"""White symbols for controls; the kit tints them to suit their button."""

from .registry import glyph

STROKE = 14


@glyph
def back(p):
    return p.line("M 46 22 L 18 50 L 46 78 M 20 50 L 82 50", STROKE)


@glyph
def left(p):
    return p.line("M 61 19 L 31 50 L 61 81", 16)


@glyph
def right(p):
    return left(p).mirrored()


@glyph
def up(p):
    return left(p).turned(90)


@glyph
def down(p):
    return left(p).turned(-90)


@glyph
def check(p):
    return p.line("M 17 53 L 40 75 L 83 27", 16)


@glyph
def cross(p):
    return p.line("M 25 25 L 75 75", 16).symmetric()


@glyph
def minus(p):
    return p.line("M 20 50 L 80 50", 16)


@glyph
def plus(p):
    return minus(p) | minus(p).turned(90)


@glyph
def play(p):
    return p.path("M 26 8 L 94 50 L 26 92 Z").rounded(7)


@glyph
def pause(p):
    return p.box(22, 16, 43, 84, 6).symmetric()


@glyph
def skip(p):
    return p.path("M 8 16 L 50 50 L 8 84 Z M 42 16 L 84 50 L 42 84 Z").rounded(4) | p.box(78, 22, 91, 78, 5)


@glyph
def gear(p):
    wheel = p.circle(50, 50, 32)
    for tooth in range(4):
        wheel |= p.box(41, 7, 59, 93, 4).turned(45 * tooth)
    return wheel - p.circle(50, 50, 14)


@glyph
def camera(p):
    body = p.box(8, 27, 92, 83, 11) | p.path("M 29 30 L 36 15 L 64 15 L 71 30 Z").rounded(3)
    return body - p.ring(50, 54, 17, 7) - p.circle(80, 39, 4)


@glyph
def eye(p):
    return p.path("M 3 50 C 28 10 72 10 97 50 C 72 90 28 90 3 50").rounded(2) - p.ring(50, 50, 16, 9)


@glyph
def home(p):
    walls = p.path("M 21 50 L 50 24 L 79 50 L 79 88 L 21 88 Z").rounded(4)
    return (walls | p.line("M 11 49 L 50 14 L 89 49", 11)) - p.box(41, 60, 59, 99, 6)


@glyph
def menu(p):
    return p.line("M 20 25 L 80 25 M 20 50 L 80 50 M 20 75 L 80 75", 13)


@glyph
def info(p):
    return p.circle(50, 19, 10) | p.line("M 40 44 L 51 44 L 51 82 M 37 82 L 65 82", 13)


@glyph
def question(p):
    return p.line("M 30 33 C 30 8 72 8 71 33 C 70 48 50 46 50 62", 13) | p.circle(50, 84, 9)


@glyph
def pencil(p):
    return (p.box(38, 0, 62, 14, 5) | p.box(38, 18, 62, 74) | p.path("M 38 78 L 62 78 L 50 102 Z")).turned(45)


@glyph
def music_on(p):
    stems = p.line("M 37 74 L 37 24 M 81 64 L 81 14", 8) | p.path("M 34 20 L 84 9 L 84 28 L 34 39 Z")
    return stems | p.oval(26, 76, 15, 12, -20) | p.oval(70, 66, 15, 12, -20)


@glyph
def music_off(p):
    slash = "M 13 13 L 87 87"
    return (music_on(p) - p.line(slash, 19)) | p.line(slash, 8)


@glyph
def refresh(p):
    return p.line("M 79 62 C 66 94 18 86 18 50 C 18 18 56 8 73 33", 12) | p.path("M 90 14 L 90 50 L 54 46 Z").rounded(2)


@glyph
def globe(p):
    meridian = p.oval(50, 50, 21, 42) - p.oval(50, 50, 14, 37)
    return p.ring(50, 50, 39, 8) | meridian | p.line("M 15 37 L 85 37 M 15 63 L 85 63", 6)


@glyph
def exit_(p):
    return p.line("M 48 14 L 16 14 L 16 86 L 48 86 M 40 50 L 86 50 M 68 31 L 87 50 L 68 69", 11)


@glyph
def run(p):
    limbs = "M 24 40 L 38 29 L 56 33 L 67 48 L 82 46 M 46 57 L 63 69 L 57 89 M 45 58 L 35 74 L 15 74"
    return p.circle(66, 15, 10) | p.line(limbs, 10) | p.line("M 55 35 L 46 56", 16)


@glyph
def walk(p):
    limbs = "M 30 54 L 34 39 L 50 31 L 60 46 L 73 52 M 48 57 L 60 71 L 64 90 M 46 58 L 42 74 L 30 89"
    return p.circle(54, 14, 10) | p.line(limbs, 10) | p.line("M 51 34 L 47 56", 16)
