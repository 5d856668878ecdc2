"""Every part a rider can wear, with the atlases and textures they are painted from."""

from common.atlas import Atlas
from common.mesh import join
from common.patch import melt_into, occlude, tessellate

from . import body, hair, hats, head, outfits


def _finish(pieces):
    """Makes the (name, mesh) pieces of one material look like one thing: hides their joins and shades their folds."""
    trunk = dict(pieces).get("trunk")
    for name, mesh in pieces:
        if name == "sleeve":
            melt_into(mesh, trunk, 0.025)
        if name == "breeches":
            body.close_middle_seam(mesh)
        elif name in ("face", "eyelid", "nose"):
            head.soften(mesh)
        elif name != "neck":
            occlude(mesh, [other for _, other in pieces])


class Wardrobe:
    def __init__(self, figure):
        self.figure = figure
        self.joints = list(figure.skeleton())
        face = head.head(figure)
        cloth, bare = body.everyday(figure)
        show_clothes = body.competition(figure)
        hairs = {f"hair{i + 1}": style for i, style in enumerate(hair.styles(figure))}
        hairs["hair_hat"] = hair.under_hat(figure)
        if not figure.female:
            hairs.update({f"beard{i + 1}": beard for i, beard in enumerate(hair.beards(figure))})
        headwear = {f"hat{i + 1}": hat for i, hat in enumerate(hats.hats(figure))}
        headwear["helmet"] = hats.helmet(figure)

        self.atlases = {
            "skin": Atlas(face + bare, 512, tiled=True),
            "everyday": Atlas(cloth, 512, tiled=True),
            "competition": Atlas(show_clothes, 512),
            "hair": Atlas(sum(hairs.values(), []), 256, tiled=True),
            "headwear": Atlas(sum(headwear.values(), []), 256),
        }
        everyday = [("skin", bare), ("everyday", cloth)]
        #: {part: [(material, patches)]}, in the order of the part's material slots
        self.parts = {
            "competition": [("competition", show_clothes)],
            "ed_body": figure.pick(everyday, everyday[::-1]),
            "skin": [("skin", face)],
            **{name: [("hair", patches)] for name, patches in hairs.items()},
            **{name: [("headwear", patches)] for name, patches in headwear.items()},
        }

    def node_name(self, part):
        if not self.figure.female:
            return part
        return "f_ed_mat" if part == "ed_body" else "f_" + part

    def shapes(self, part, level):
        """[(material, shape)] of a part; empty when it is too small to show at that level of detail."""
        slots = []
        for material, patches in self.parts[part]:
            shown = [(p.name, tessellate(p, level, self.joints, self.atlases[material].rect(p.name)))
                     for p in patches if level in p.levels]
            if shown:
                _finish(shown)
                slots.append((material, join(mesh for _, mesh in shown)))
        return slots

    def textures(self):
        """{material: image} as the model is first dressed."""
        figure, atlases = self.figure, self.atlases
        return {
            "skin": atlases["skin"].image(*(head.Skin(figure, tone) for tone in range(len(head.SKIN_TONES)))),
            "everyday": atlases["everyday"].image(*outfits.everyday_outfits(figure)),
            "competition": atlases["competition"].image(outfits.competition_outfits(figure)[0]),
            "hair": atlases["hair"].image(*(hair.HairColour(*colour) for colour in hair.HAIR_COLOURS)),
            "headwear": atlases["headwear"].image(hats.Headwear(figure)),
        }
