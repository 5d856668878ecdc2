"""Where the makers put what they make."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def save_texture(image, resource):
    path = ASSETS / "textures" / f"{resource}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
