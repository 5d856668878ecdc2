"""The scenery's paints, as linear RGB."""
import numpy as np

from common.colour import linear as paint


def mix(a, b, share):
    share = np.clip(np.asarray(share, float), 0, 1)[..., None]
    return a * (1 - share) + b * share


WHITE = paint("f4efe2")
CREAM = paint("f8e4b8")
WOOD = paint("a87c50")
HONEY = paint("d09a58")
PALE_WOOD = paint("d2ae78")
OLD_WOOD = paint("9a8064")
DARK_WOOD = paint("654630")
BARK = paint("7a5c42")
STONE = paint("bdb29c")
ROCK = paint("a5a297")
IRON = paint("3a3f42")
ZINC = paint("a9b6bb")
BRASS = paint("e6b23e")
BARN_RED = paint("b5402f")
TERRACOTTA = paint("c96c44")
SLATE = paint("687a8c")
GREEN = paint("33704f")
SAGE = paint("8fb39a")
BLUE = paint("3c74b8")
SKY = paint("86bfe0")
RED = paint("d8433a")
YELLOW = paint("f2c53d")
ORANGE = paint("ec8a32")
PINK = paint("ef93ae")
PURPLE = paint("8461b5")
STRAW = paint("e3bf62")
HAY = paint("c5bb62")
SOIL = paint("5c4430")
WATER = paint("62b4cc")
GLASS = paint("5c8aa6")
GLOOM = paint("2e241e")
LEAF_DARK = paint("356334")
LEAF = paint("5c9438")
LEAF_LIGHT = paint("a3c64e")
UNTINTED = np.ones(3)
