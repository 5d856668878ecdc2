"""Makes the dogs and their pictures for the pet store."""

from common import ASSETS, save_texture
from common.atlas import Atlas
from common.camera import photograph
from common.gltf import Model
from common.mesh import join
from common.patch import melt_into, tessellate
from common.rig import Rig

from . import anatomy, motion
from .breeds import BREEDS

LEVEL_NAMES = ("body", "body.001", "body.002")


def body(patches, atlas, level):
    joints = list(anatomy.SKELETON)
    meshes = [(patch.name, tessellate(patch, level, joints, atlas.rect(patch.name)))
              for patch in patches if level in patch.levels]
    trunk = tessellate(patches[0], 0, joints, atlas.rect(patches[0].name))
    for name, mesh in meshes:
        if name in ("foreleg", "hind_leg"):
            melt_into(mesh, trunk)
    return join(mesh for _, mesh in meshes)


def dress(breed):
    """The breed's mesh at each level of detail, and its texture."""
    patches = anatomy.patches(breed.build)
    atlas = Atlas(patches, 512)
    return [body(patches, atlas, level) for level in range(len(LEVEL_NAMES))], atlas.image(breed)


def main():
    for breed in BREEDS:
        meshes, texture = dress(breed)
        model = Model()
        rig = Rig(model, anatomy.SKELETON, stowed=("bowl",))
        material = model.material(breed.name, texture=texture)
        for name, mesh in zip(LEVEL_NAMES, meshes):
            rig.part(name, (mesh, material))
        for name, clip in motion.CLIPS.items():
            rig.clip(name, *clip)
        model.save(ASSETS / "models" / "dogs" / f"{breed.name}.glb")
        sitter = motion.sitting(0.7)
        picture = photograph([(sitter.skin(meshes[0]), texture)], 14, 12, sitter.place["poll"] + (0, -0.015, 0.05), 0.5)
        save_texture(picture, f"portraits/{breed.name}")


if __name__ == "__main__":
    main()
