"""What every maker shares. Lengths are metres; +Y is up, +Z forward and +X a figure's own left."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def save_texture(image, *resources):
    """Writes a Pillow image under each resource path, such as "horse/hair"."""
    for resource in resources:
        path = ASSETS / "textures" / f"{resource}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        image.save(path, optimize=True)
