"""Makes the riders, their outfits, the spectators and the coaches' portraits."""

from functools import partial

from common import ASSETS, save_texture
from common.gltf import Model, at_level
from common.rig import Rig
from horse.riding import CLIPS

from . import on_foot, outfits, portraits, spectators, with_horse
from .figure import MAN, WOMAN
from .posing import STOWED
from .wardrobe import Wardrobe

ROUGHNESS = {"hair": 0.7, "headwear": 0.75}


def add_clips(rig, figure):
    for name, clip in CLIPS.items():
        rig.clip(name, clip.seconds, clip.steps, partial(with_horse.pose, figure, name))
    rig.clip("foot_idle", 8.0, on_foot.IDLE_STEPS, partial(on_foot.idle, figure))
    rig.clip("foot_cuddling", 3.6, 48, partial(on_foot.cuddling, figure))
    for name, gait in (("stroll", on_foot.STROLL), ("walk", on_foot.WALK), ("jog", on_foot.JOG), ("run", on_foot.RUN)):
        rig.clip(f"foot_{name}", gait.seconds, 40, partial(gait.pose, figure))


def make_rider(wardrobe):
    figure, model = wardrobe.figure, Model()
    rig = Rig(model, figure.skeleton(), STOWED)
    resources = {"competition": "mk8/texture/rider01"}
    for name, image in wardrobe.textures().items():
        if name not in resources:
            resources[name] = f"people/{figure.name}_{name}"
            save_texture(image, resources[name])
    materials = {name: model.material(name, texture=f"../../textures/{resource}.png",
                                      roughness=ROUGHNESS.get(name, 0.9))
                 for name, resource in resources.items()}
    for part in wardrobe.parts:
        for level in range(3):
            slots = wardrobe.shapes(part, level)
            if slots:
                rig.part(at_level(wardrobe.node_name(part), level),
                         *((mesh, materials[material]) for material, mesh in slots))
    add_clips(rig, figure)
    model.save(ASSETS / "models" / "people" / f"{figure.name}.glb")


def main():
    wardrobes = {figure: Wardrobe(figure) for figure in (MAN, WOMAN)}
    for figure, wardrobe in wardrobes.items():
        make_rider(wardrobe)
        for code, outfit in outfits.jockey_outfits(figure).items():
            save_texture(wardrobe.atlases["competition"].image(outfit),
                         f"textures/jokeys/riderj_{figure.pick('m', 'w')}_{code}")
    # Man and woman wear the same seven: their clothes lie alike in the atlas.
    for number, outfit in enumerate(outfits.competition_outfits(MAN), 1):
        save_texture(wardrobes[MAN].atlases["competition"].image(outfit), f"mk8/texture/rider{number:02}")
    for number, coach in enumerate(portraits.COACHES):
        save_texture(portraits.portrait(coach, wardrobes[coach.figure]), f"portraits/coach{number}")
    save_texture(spectators.texture(), spectators.TEXTURE)
    spectators.model().save(ASSETS / "models" / "people" / "spectators.glb")


if __name__ == "__main__":
    main()
