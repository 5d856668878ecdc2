"""What every maker shares. Lengths are metres; +Y is up, +Z forward and +X a figure's own left."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
