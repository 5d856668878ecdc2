"""Makes assets/textures/ui. From art/: python3 -m ui.make [part of a name ...]"""

import sys
from concurrent.futures import ProcessPoolExecutor

from common import save_texture

# They fill the registry.
from . import glyphs, icons_farm, icons_game, icons_riding, icons_training, loading, logo, surfaces  # noqa: F401
from .registry import PICTURES


def save(name):
    save_texture(PICTURES[name](), f"ui/{name}")


if __name__ == "__main__":
    wanted = [name for name in PICTURES if not sys.argv[1:] or any(part in name for part in sys.argv[1:])]
    with ProcessPoolExecutor(3) as pool:
        list(pool.map(save, wanted))
