"""Has the built game draw the cast's sheets in docs/images. Run from art/: python3 sheets.py"""

import json
import subprocess
import tempfile

from PIL import Image

from common import ASSETS

ROOT = ASSETS.parent
STRIPS = ("walk", "trot", "canter", "gallop", "jump")


def draw(scene, size, seconds):
    with tempfile.TemporaryDirectory() as folder:
        commands = ({"do": "wait", "seconds": seconds}, {"do": "shot", "path": f"{folder}/shot.png"})
        subprocess.run([ROOT / "build" / "kestrune-drive", "--data-dir", folder, "--scene", scene, "--size", size],
                       input="".join(json.dumps(command) + "\n" for command in commands), text=True, check=True,
                       stdout=subprocess.DEVNULL)
        return Image.open(f"{folder}/shot.png").convert("RGB")


def save(name, *pictures):
    sheet = Image.new("RGB", (pictures[0].width, pictures[0].height * len(pictures)))
    for row, picture in enumerate(pictures):
        sheet.paste(picture, (0, row * picture.height))
    sheet.save(ROOT / "docs" / "images" / f"{name}.jpg", quality=85)


if __name__ == "__main__":
    save("gallery", draw("gallery", "1600x900", 2.1))
    save("coats", draw("gallery_coats", "2000x680", 1))
    save("tack", draw("gallery_tack", "2000x680", 1))
    save("foal", draw("gallery_foal", "1600x900", 1))
    save("riders", draw("gallery_riders", "1600x900", 0.8))
    save("dogs", draw("gallery_dogs", "1600x900", 0.9))
    save("crowd", draw("gallery_crowd", "1280x720", 0.1))
    save("care", draw("gallery_care", "2200x420", 7))
    save("gaits", *(draw(f"gallery_{strip}", "2400x360", 0.2) for strip in STRIPS))
