"""Makes assets/textures/ui. From art/: python3 -m ui.make [part of a name ...]"""

import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

# They fill the registry.
from . import glyphs, icons_farm, icons_game, icons_riding, icons_training, loading, logo, surfaces  # noqa: F401
from .registry import PICTURES

OUTPUT = Path(__file__).resolve().parents[2] / "assets/textures/ui"


def save(name):
    path = OUTPUT / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    PICTURES[name]().save(path, optimize=True)


if __name__ == "__main__":
    wanted = [name for name in PICTURES if not sys.argv[1:] or any(part in name for part in sys.argv[1:])]
    with ProcessPoolExecutor(3) as pool:
        list(pool.map(save, wanted))
