/*
 * Builds the panel where facilities are bought and the menu button that opens it, and hands their
 * widgets to one WorldFacilitiesManager. AddFacilityShop gives the manager its configuration
 * first, then walks the configured list and fills one Offer per facility with a card, a price and
 * a small picture on the opening button. Nothing here looks up what is built, so the pictures
 * start as plans. The names of widgets, texts and sprites come from the facility's id by its
 * position in short lists.
 */
#include "scenes/facilities/facility_shop.h"

#include <array>

#include <fmt/core.h>

#include "stable/facilities/world_facilities_manager.h"

namespace Kestrune {
namespace {

using namespace Kit;

/// The facility's part in the names of its widgets.
std::string StemOf(EFacilityID id) {
    // Ids count from 1, so id 3 reads entry 2, "Pool", which gives names such as "btnBuyPool". An
    // id outside 1 to 4 makes at() throw.
    return std::array{"Arena1", "Arena2", "Pool", "Mill"}.at(int(id) - 1);
}

// The offer is const and yet written to: its members stand for fields kept elsewhere, so these
// assignments outlast the offer itself.
void AddOffer(const WorldFacilitiesManager::Offer& offer, Parent panel, const WorldFacility& facility, Place place) {
    const std::string stem = StemOf(facility.id);
    offer.spriteOn = PictureOf(facility.id, true);
    offer.spriteOff = PictureOf(facility.id, false);
    Image& card = AddPanel(panel, WordOf(facility.id), place, Surface::card);
    offer.imgShop = AddImage(card, "img" + stem + "_shop", offer.spriteOff, Top(0, 14, 124, 124));
    AddLabel(card, "Name", "", TopBand(140, 40, 8), kStrong).text = facility.name();
    AddFacilityBonus(card, facility, TopBand(184, 36, 4));
    AddLabel(card, "Level", "", TopBand(226, 32, 8), kSmall).text =
        fmt::format("{} {}", SceneTexts::Get("facilities.needsLevel"), facility.levelRequirement);

    // Lies within the buy button's area (30 to 82 from the bottom, against 14 to 98), so the two
    // can't both be read at once.
    AddLabel(card, "Built", "facilities.built", Bottom(0, 30, 170, 52), kHeading.In(kGreen));
    offer.btnBuy = AddButton(card, "btnBuy" + stem, "", Bottom(0, 14, 212, 84), Tone::green, "coin");
    offer.textPrice = NameCaption(*offer.btnBuy, "text" + stem + "_Price");
}

}  // namespace

void AddFacilityShop(Parent menu, Place opener) {
    Canvas& canvas = AddCanvas("Facilities", kSignalOrder + 1);
    // The manager sits on the canvas and not on the dialog, which is switched off below.
    auto& shop = canvas.object().Add<WorldFacilitiesManager>();
    shop.facilitiesConfig = &WorldFacilitiesConfig::Default();

    const Dialog dialog = AddDialog(canvas, "pnlFacilities", "facilities.title", {1080, 570});
    dialog.panel.rectTransform().anchoredPosition.y = -30;
    shop.pnlFacilities = dialog.root;
    shop.btnClose = AddCloseButton(dialog.panel, "btnClose");
    AddLabel(dialog.panel, "Purpose", "facilities.purpose", TopBand(44, 36), kBody);
    shop.btnShowPanel =
        AddButton(dialog.buttons, "btnShowPanel", "facilities.visit", Sized(260, 84), Tone::gold, "gallop");
    dialog.root.SetActive(false);

    Button& open = AddButton(menu, "btnFacilityShop", "facilities.build", opener, Tone::cream);
    // Narrows the caption to the left part of the button, to leave room for the row of small
    // pictures.
    Left(10, 3, 84, 48).ApplyTo(*open.object().Find("Text")->Get<RectTransform>());
    open.onClick.Add(&shop, [&shop] { shop.pnlFacilities->SetActive(true); });
    const int count = int(shop.facilitiesConfig->facilitiesList.size());
    for (int index = 0; const WorldFacility& facility : shop.facilitiesConfig->facilitiesList) {
        const WorldFacilitiesManager::Offer offer = shop.offerOf(facility.id);
        AddOffer(offer, dialog.panel, facility, Top(0, 86, 250, 364).InRow(index, count));
        // The index moves on only here, after the card above has used it, so card and picture keep
        // the same place in their rows.
        offer.imgMain = AddImage(open, "img" + StemOf(facility.id) + "_main", offer.spriteOff,
                                 Centre(41, 3, 36, 36).InRow(index++, count, 2));
    }
}

std::string WordOf(EFacilityID id) {
    return std::array{"arena1", "arena2", "pool", "mill"}.at(int(id) - 1);
}

Sprite PictureOf(EFacilityID id, bool built) {
    const char* icon = std::array{"outdoor_arena", "grand_arena", "pool", "walker"}.at(int(id) - 1);
    return Sprite::Load(fmt::format("ui/{}/{}", built ? "icons" : "plans", icon));
}

void AddFacilityBonus(Parent parent, const WorldFacility& facility, Place place) {
    RectTransform& row = AddRow(parent, "Bonus", place, 0);
    for (const auto& [icon, points] : {std::pair{"power", facility.powerImprove},
                                       {"stamina", facility.staminaImprove},
                                       {"focus", facility.focusImprove}}) {
        // An attribute without points gets no entry. The sign is always written: 5 becomes "+5".
        if (points != 0)
            AddAmount(row, icon, icon, Sized(76, 30), kStrong.In(kGreen)).text = fmt::format("{:+}", points);
    }
}

}  // namespace Kestrune
