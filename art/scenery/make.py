"""Makes the scenery's models, its textures and the table of ranges and colliders.

    python3 -m scenery.make                      everything
    python3 -m scenery.make sheet.png oak barn   only a contact sheet of these props
"""
import json
import sys
from concurrent.futures import ProcessPoolExecutor

import numpy as np
from PIL import Image, ImageDraw

from common import ASSETS, gltf, mesh
from common.space import unit

from . import buildings, cutouts, fences, ground, landmarks, picture, plants, trees, trim, venues, yard  # noqa: F401 (they register props)
from .catalogue import PROPS
from .mesh import TURNING_LIMIT, Mesh

TEXTURES = ASSETS / "textures/scenery"
TO_GAME = np.array([-4, 4, 4])


def cutout_sheet():
    """The painted cells, then the far trees drawn with them."""
    sheet = cutouts.image()
    from_above = lambda normals: (.68 + .36 * normals @ unit((.25, 1, .3)))[..., None]
    for name, span in trees.FAR_SPAN.items():
        model = Mesh()
        (trees.grove_model if name == "grove" else PROPS[name].maker)(model)
        centre = (0, span / 2 - .4, 0)
        cutouts.put(sheet, "far_" + name, picture.draw(model.triangles(), sheet, 512, centre, span, from_above))
    return sheet


def indexed(triangles):
    alpha = np.where(triangles.turning > 0, triangles.turning / TURNING_LIMIT, 1).repeat(3).reshape(-1, 3, 1)
    corners = np.concatenate([triangles.position, triangles.normal, triangles.uv, triangles.colour, alpha], 2).reshape(-1, 12)
    vertices, first, faces = np.unique(corners.round(4) + 0., axis=0, return_index=True, return_inverse=True)
    order = first.argsort()
    vertices = vertices[order]
    return mesh.Mesh(vertices[:, :3], order.argsort()[faces], vertices[:, 3:6], vertices[:, 6:8], vertices[:, 8:])


def export(name):
    """Writes one model, and gives its line of the table in the game's own axes and units."""
    prop, model = PROPS[name], gltf.Model()
    materials = (model.material("trim", texture="../../textures/scenery/trim.png"),
                 model.material("cutouts", texture="../../textures/scenery/cutouts.png", alpha="MASK", double_sided=True))
    levels = [prop.build(level) for level in range(len(prop.ranges) - bool(prop.close))]
    meshes = [[prop.close(model)]] if prop.close else []
    meshes += [[(indexed(triangles.where(triangles.cutout == cutout)), materials[cutout])
                for cutout in (False, True) if (triangles.cutout == cutout).any()] for triangles, _ in levels]
    for level, parts in enumerate(meshes):
        node = gltf.at_level(name, level)
        model.node(node, mesh=model.mesh(node, *parts))
    model.save(ASSETS / f"models/scenery/{name}.glb")
    boxes = [(np.r_[centre * TO_GAME, size * 4].round(2) + 0.).tolist() for centre, size in levels[0][1]]
    return {"ranges": [metres * 4 for metres in prop.ranges], "shadow": prop.shadow, "boxes": boxes}


def portrait(name, sheet, size=400):
    name, _, level = name.partition(":")
    triangles, _ = PROPS[name].build(int(level or 0))
    low, high = triangles.position.min((0, 1)), triangles.position.max((0, 1))
    sunlit = lambda normals: .5 + .1 * normals[..., 1:2] + .6 * np.maximum(normals @ unit((.5, .7, .6)), 0)[..., None]
    image = picture.draw(triangles, sheet, size, (low + high) / 2, np.linalg.norm(high - low) * .9, sunlit, -28, 14)
    ImageDraw.Draw(image).text((4, 4), f"{name} {len(triangles.cutout)}", "black")
    return image


def contact_sheet(path, names, columns=5):
    sheet = cutout_sheet()
    page = Image.new("RGBA", (400 * columns, 400 * -(-len(names) // columns)), (178, 206, 224, 255))
    for index, name in enumerate(names):
        page.alpha_composite(portrait(name, sheet), (index % columns * 400, index // columns * 400))
    page.save(path)


def main():
    TEXTURES.mkdir(parents=True, exist_ok=True)
    trim.image().save(TEXTURES / "trim.png", optimize=True)
    cutout_sheet().save(TEXTURES / "cutouts.png", optimize=True)
    ground.image().save(TEXTURES / "ground.png", optimize=True)
    ground.fields().save(TEXTURES / "fields.png", optimize=True)
    with ProcessPoolExecutor(3) as pool:
        lines = [f'  "{name}": {json.dumps(entry)}' for name, entry in zip(PROPS, pool.map(export, PROPS))]
    (ASSETS / "data").mkdir(exist_ok=True)
    (ASSETS / "data/props.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    contact_sheet(sys.argv[1], sys.argv[2:]) if sys.argv[1:] else main()
