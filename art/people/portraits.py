"""The four coaches, photographed from the riders' models."""

from dataclasses import dataclass

from common.camera import photograph
from common.space import rotation

from . import hair, hats, head, on_foot, outfits
from .figure import MAN, WOMAN, Figure


@dataclass(frozen=True)
class Coach:
    figure: Figure
    parts: tuple
    skin: int
    hair: tuple  # its colour, and that of its sheen
    outfit: outfits.Outfit


COACHES = (
    Coach(MAN, ("ed_body", "hat3", "hair_hat", "beard1"), 0, (0xB9B4AC, 0xEDEAE4),
          outfits.Everyday(MAN, 0xD9C9A3, 0x5B5F68, 0x553522, checks=0xA8763E, waistcoat=0x5C4A32)),
    Coach(WOMAN, ("ed_body", "hair1"), 0, hair.HAIR_COLOURS[3],
          outfits.Everyday(WOMAN, 0xF6EEDF, 0xD5B98C, 0x6B4226, waistcoat=0x3C7B58)),
    Coach(MAN, ("competition", "hair1", "beard3"), 2, hair.HAIR_COLOURS[1],
          outfits.Competition(MAN, 0x3A5CA0, 0x1C2A50)),
    Coach(WOMAN, ("competition", "hair3"), 1, hair.HAIR_COLOURS[1], outfits.Competition(WOMAN, 0xC4302E, 0x2A2628)),
)


def portrait(coach, wardrobe):
    clothes = "competition" if "competition" in coach.parts else "everyday"
    painters = {"skin": head.Skin(coach.figure, coach.skin), "hair": hair.HairColour(*coach.hair),
                "headwear": hats.Headwear(coach.figure), clothes: coach.outfit}
    textures = {material: wardrobe.atlases[material].image(painter) for material, painter in painters.items()}
    pose = on_foot.idle(coach.figure, 0.45)
    pose.swing_arm(1)
    pose.look(rotation(1, 13, -4), 0, -14)
    subjects = [(pose.skin(mesh), textures[material])
                for part in ("skin", *coach.parts) for material, mesh in wardrobe.shapes(part, 0)]
    return photograph(subjects, 24, 3, (0, 1.555, 0), 0.54)
