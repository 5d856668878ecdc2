"""Photographs each show-jumping event in the game itself, for the event menu and the documents.

It needs the game built (`./check`), so `art/make` runs it only by name: `art/make events`.
"""
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

from common import ASSETS, save_texture

PROJECT = ASSETS.parent
MENU_SIZE = (800, 450)
FENCES = {"Eve01": 3, "Eve02": 2, "Eve03": 7, "Eve04": 6, "Eve05": 6, "Eve06": 5}  # the jump that shows each best
VENUES = {"Eve01": "park", "Eve04": "lakeside", "Eve05": "stadium"}


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([PROJECT / "build/kestrune-rounds", "--pictures", folder], check=True)
        for event, fence in FENCES.items():
            picture = Image.open(Path(folder) / f"{event}_{fence}.png").convert("RGB")
            save_texture(picture.resize(MENU_SIZE, Image.LANCZOS), f"events/{event.lower()}")
            if event in VENUES:
                picture.save(PROJECT / f"docs/images/jumping_{VENUES[event]}.jpg", quality=85)


if __name__ == "__main__":
    main()
