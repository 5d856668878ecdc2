"""The countryside behind the loading bar. It is stretched to the screen, so it holds nothing that must stay round."""

from .painter import WHITE
from .registry import picture

WIDTH, HEIGHT = 640, 360
CLOUDS = [(84, 74, 1.0), (548, 58, 0.8), (590, 150, 0.55), (24, 168, 0.5)]
TREES = [(52, 250, 1.0), (80, 252, 0.7), (128, 251, 0.55), (520, 258, 0.6), (566, 254, 1.05), (598, 256, 0.75)]


def _hill(p, ridge, top, bottom):
    p.gradient(p.path(f"M 0 {HEIGHT} L {ridge} L {WIDTH} {HEIGHT} Z"), top, bottom)


def _cloud(p, x, y, size):
    puffs = p.oval(x, y, 50 * size, 9 * size)
    for dx, dy, radius in (-22, -7, 13), (0, -13, 18), (23, -6, 12):
        puffs |= p.oval(x + dx * size, y + dy * size, radius * size * 1.2, radius * size)
    p.gradient(puffs, WHITE, "#e4f1fa", 0.92)


def _tree(p, x, y, size):
    p.flat(p.box(x - 2 * size, y - 14 * size, x + 2 * size, y + 4), "#6f4a2b")
    crown = p.oval(x, y - 28 * size, 13 * size, 15 * size)
    for side in -1, 1:
        crown |= p.oval(x + side * 10 * size, y - 18 * size, 10 * size, 9 * size)
    p.gradient(crown, "#62a94c", "#357a3c")


def _fence(p):
    def ground(x):
        return 286 - 12 * (2 * x / WIDTH - 1) ** 2

    posts = range(-10, WIDTH + 40, 33)
    for height in 7, 15:
        p.flat(p.line("M " + " L ".join(f"{x} {ground(x) - height}" for x in posts), 2.4), "#efe6d2")
    for x in posts:
        p.flat(p.box(x - 1.8, ground(x) - 20, x + 1.8, ground(x) + 1, 1), "#fffaf0")


@picture("loading", WIDTH, HEIGHT, density=2)
def loading(p):
    p.gradient(p.box(-1, -1, WIDTH + 1, 260), "#58a5e8", "#fff3d2")
    p.soft(p.circle(320, 130, 90), WHITE, 0.5, 36)
    for cloud in CLOUDS:
        _cloud(p, *cloud)
    _hill(p, "0 214 C 90 180 170 226 280 222 C 400 218 480 176 640 212", "#a9cfae", "#8fbf9a")
    _hill(p, "0 246 C 120 236 220 250 330 240 C 440 230 540 244 640 252", "#a4d072", "#6fb052")
    for tree in TREES:
        _tree(p, *tree)
    _fence(p)
    _hill(p, "0 273 Q 320 298 640 273", "#5ea748", "#2c6f38")
