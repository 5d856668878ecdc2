"""Makes assets/sounds."""

import subprocess

import numpy as np

from common import ASSETS

from .effects import all_effects
from .music import farm_music, menu_music
from .synth import RATE

SOUNDS = ASSETS / "sounds"
MUSIC_PEAK = 0.3


def write(name, sound, peak):
    path = SOUNDS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = (sound / np.abs(sound).max() * peak * 32767).astype("<i2")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", f"--output={path}", "-"], input=samples.tobytes(), check=True)


if __name__ == "__main__":
    for name, (sound, peak) in all_effects().items():
        write(name, sound, peak)
    write("farm_music", farm_music(), MUSIC_PEAK)
    write("ui/music", menu_music(), MUSIC_PEAK)
