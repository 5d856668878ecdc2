"""Makes the horse, the foal, their coats and the tack. Run from art/: python3 -m horse.make"""

import numpy as np
from PIL import Image

from common import ASSETS, save_texture
from common.camera import photograph
from common.gltf import Model, at_level
from common.mesh import join
from common.space import quaternions

from . import anatomy, body, coats, foal, hair, items, markings
from .clips import CLIPS, Clip
from .posing import Horse
from .skeleton import NAMES, PARENT, REST, TAIL
from .tack import SADDLE_AREAS, Saddler

LEVELS = range(len(body.SKIN_TRIANGLES))
MENU_SADDLES = (6, 3, 4, 5, 13, 14, 15, 16)  # the item that each of Saddle00 to Saddle07 shows


def paint_coats(painter):
    for number, coat in coats.COATS.items():
        image = painter.coat(coat).quantize(256, Image.MEDIANCUT, kmeans=1, dither=Image.NONE)
        save_texture(image, f"mk8/base/base{number}", f"textures/cavalos/base{number}")
    save_texture(painter.leg_marking(light=False), "mk8/base/details_dark", "textures/cavalos/details1")
    save_texture(painter.leg_marking(light=True), "mk8/base/details_light", "textures/cavalos/details2")
    save_texture(markings.blaze(), "horse/blaze")
    save_texture(hair.strands(), "horse/hair")


def paint_items(tack):
    near_side = tack["boots"].points[tack["boots"].faces].mean(axis=1)[:, 2] > 0
    pair = tack["boots"].subset(near_side)
    pair = pair.having(points=pair.points - np.sign(pair.points * (1, 0, 0)) * 0.055)
    girth = tack["saddle"].uvs[tack["saddle"].faces].mean(axis=1) - SADDLE_AREAS["girth"][:2]
    ungirthed = tack["saddle"].subset(~((girth > 0) & (girth < SADDLE_AREAS["girth"][2:])).all(axis=1))
    for name, looks, paint, mesh, views in (
            ("saddles", items.SADDLES, items.saddle, ungirthed, ((118, 20), (108, 14))),
            ("ear_nets", items.EAR_NETS, items.ear_net, tack["ear_net"], ((24, 24), (8, 28))),
            ("boots", items.BOOTS, items.boots, pair, ((38, 14), (28, 10)))):
        save_texture(items.atlas(looks, paint), f"horse/{name}")
        for item, look in looks.items():
            for use, view in zip(("inventory", "worn"), views):
                save_texture(photograph([(mesh, paint(look))], *view, size=192), f"items/{use}_{item}")
    for number, item in enumerate(MENU_SADDLES):
        save_texture(items.saddle(items.SADDLES[item]), f"textures/props/saddle{number:02}")


def add_clips(model, nodes, clips, rest):
    tracks = {}
    for name, clip in clips.items():
        poses = [Horse(clip.stance(phase), rest) for phase in np.linspace(0, 1, clip.steps + 1)]
        tracks[name] = {}
        for joint in NAMES[1:]:
            translations, turns, scales = zip(*(pose.local(joint) for pose in poses))
            tracks[name][joint, "translation"] = np.array(translations)
            tracks[name][joint, "rotation"] = quaternions(np.array(turns))
            if joint in TAIL:
                tracks[name][joint, "scale"] = np.array(scales)
    # Every clip keys the same channels, so that any two blend; an offset that never changes needs none.
    fixed = {(joint, "translation") for joint in NAMES[1:]
             if all(np.allclose(keys[joint, "translation"], rest[joint] - rest[PARENT[joint]], atol=1e-5)
                    for keys in tracks.values())}
    for name, clip in clips.items():
        model.clip(name, clip.seconds, {(nodes[joint], path): keys for (joint, path), keys in tracks[name].items()
                                        if (joint, path) not in fixed})


def export(file, parts, clips, rest):
    """`parts` maps a node's name to its mesh and the name of its material."""
    model, nodes = Model(), {}
    for name in NAMES:
        parent = PARENT[name]
        nodes[name] = model.node(name, nodes.get(parent), rest[name] - rest[parent] if parent else None)
    skeleton = model.skin(nodes.values(), [rest[name] for name in NAMES])
    surfaces = {
        "coat": ("mk8/base/base02", dict(roughness=0.5)),
        "hair": ("horse/hair", dict(roughness=0.6, alpha="MASK", double_sided=True)),
        "blaze": ("horse/blaze", dict(alpha="BLEND")),
        "socks": ("mk8/base/details_light", dict(alpha="BLEND")),
        "bridle": (None, dict(roughness=0.5, double_sided=True)),
        "saddles": ("horse/saddles", dict(roughness=0.6, alpha="MASK", double_sided=True)),
        "saddle": ("textures/props/saddle00", dict(roughness=0.6, alpha="MASK", double_sided=True)),
        "ear nets": ("horse/ear_nets", dict(alpha="MASK")),
        "boots": ("horse/boots", {}),
    }
    used = {surface for _, surface in parts.values()}
    materials = {name: model.material(name, texture=texture and f"../../textures/{texture}.png", **settings)
                 for name, (texture, settings) in surfaces.items() if name in used}
    for name, (mesh, surface) in parts.items():
        model.node(name, mesh=model.mesh(name, (mesh, materials[surface])), skin=skeleton)
    add_clips(model, nodes, clips, rest)
    model.save(ASSETS / "models" / "horse" / file)


def first_cell(mesh):
    return mesh.having(uvs=mesh.uvs / 4)


def main():
    volume = anatomy.sculpt()
    halves = body.left_skins(volume)
    skins = [body.whole_skin(halves[level], level) for level in LEVELS]
    paint_coats(coats.Painter(volume, halves[0]))

    saddler = Saddler(volume, skins[0])
    tack = {"saddle": saddler.saddle(0), "ear_net": saddler.ear_net(), "boots": saddler.boots()}
    paint_items(tack)

    bare = {}
    for level in LEVELS:
        bare[at_level("body", level)] = (body.whole_body(skins[level], level), "coat")
        bare[at_level("blaze", level)] = (markings.head_overlay(skins[level], level), "blaze")
        bare[at_level("socks", level)] = (markings.leg_overlay(skins[level], level), "socks")

    parts = dict(bare)
    for level in LEVELS:
        parts[at_level("mane", level)] = (hair.mane(volume, level), "hair")
        parts[at_level("forelock", level)] = (hair.forelock(volume, level), "hair")
        parts[at_level("tail", level)] = (hair.tail(level), "hair")
        saddle = saddler.saddle(level)
        parts[at_level("saddle", level)] = (first_cell(saddle), "saddles")
        parts[at_level("menu_saddle", level)] = (saddle, "saddle")
    parts.update(bridle=(saddler.bridle(), "bridle"), ear_net=(first_cell(tack["ear_net"]), "ear nets"),
                 boots=(first_cell(tack["boots"]), "boots"))
    export("adult.glb", parts, CLIPS, REST)

    young = dict(bare)
    for level in LEVELS:
        locks = {"mane": hair.brush(volume, level), "forelock": hair.forelock(volume, level, grown=0.45),
                 "tail": foal.reshaped(hair.tail(level), foal.docked)}
        for name, mesh in {**locks, "hair": join(locks.values())}.items():
            young[at_level(name, level)] = (mesh, "hair")
    export("foal.glb", {name: (foal.reshaped(mesh), surface) for name, (mesh, surface) in young.items()},
           {"idle": Clip(6.0, 96, foal.idle)}, foal.JOINTS)


if __name__ == "__main__":
    main()
