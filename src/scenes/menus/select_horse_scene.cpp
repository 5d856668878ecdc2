/*
 * Builds the screen on which a horse is chosen for an event, for training or for a ride on the
 * farm, together with the breeding screen that shares the scene. The horse, its riders and the
 * selection canvas hang from one object, `SelectHorse`, and the breeding screen is a second
 * object, so either can be shown or hidden as a whole. `UIMgr_SelectHorse` receives the widgets
 * and models and answers the buttons, while `UINav_SelectHorse` drives the fade on leaving. Flags
 * set before the scene opens decide the backdrop and some of the labels, and are read just once,
 * during the build.
 */
#include "scenes/menus/select_horse_scene.h"

#include "competitions/jumping/match_manager.h"
#include "engine/graphics/camera.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/menus/breeding_scene.h"
#include "scenes/menus/menu_stage.h"
#include "scenes/overlays/message_boxes.h"
#include "scenes/scenery/backdrop.h"
#include "stable/menus/ui_mgr_select_horse.h"
#include "stable/navigation/ui_nav_select_horse.h"
#include "world/manager/world_manager.h"

namespace Kestrune {
namespace {

using namespace Kit;

// Needs `selection.selectHorseObject` to be set, as it becomes the parent of the stand. The riders
// are found by name, so they must have been added to the model first.
void AddMountedHorse(UIMgr_SelectHorse& selection) {
    Object& model = AddHorseStand("horseModel", selection.selectHorseObject);
    Cast::AddWorldHorse(model, Cast::HorseUse::crossCountry);
    Cast::AddMountedRiders(model, Cast::HorseUse::crossCountry);
    selection.horseModel = model;
    selection.riderMounted = model.Find("Rider_Mounted");
    selection.f_riderMounted = model.Find("F_Rider_Mounted");
}

void AddHorsePanel(Canvas& canvas, UIMgr_SelectHorse& selection) {
    Image& panel = AddPanel(canvas, "panelHorse", Right(kMargin, -36, 440, 530));
    AddHorseCard(panel, selection.card);
    const Pager pager = AddPager(panel, "PriorHorse", "textCountHorses", "NextHorse", BottomBand(126, 84, 56));
    pager.prior.onClick.Add(&selection, &UIMgr_SelectHorse::PriorHorse);
    pager.next.onClick.Add(&selection, &UIMgr_SelectHorse::NextHorse);
    selection.textCountHorses = pager.count;
    AddButton(panel, "SelectCurrentHorse", MatchManager::instance().goingTrain ? "selection.train" : "selection.select",
              BottomBand(26, 84, 28), Tone::green, "check")
        .onClick.Add(&selection, &UIMgr_SelectHorse::SelectCurrentHorse);

    Image& notice = AddPanel(canvas, "pnlMsgEquip", Bottom(-230, kMargin, 600, 84));
    AddIcon(notice, "Icon", "saddle", Left(18, 0, 60, 60));
    AddLabel(notice, "Text", "selection.needsSaddle", Fill(92, 6, 18, 6), kBody.Left());
    // The notice starts hidden and is handed over as `pnlMsgEquip`, so the selection can bring it
    // up when needed.
    notice.object().SetActive(false);
    selection.pnlMsgEquip = notice.rectTransform();
}

Button& AddDiscipline(Image& panel, int index, std::string name, const std::string& key, std::string_view icon) {
    // Two cards of 300 with a gap of 24 take 624 of the dialog's width of 700, centred.
    Button& card = AddCard(panel, std::move(name), Centre(0, -22, 300, 290).InRow(index, 2, 24));
    AddIcon(card, "Icon", icon, Top(0, 18, 128, 128));
    AddLabel(card, "Text", key, TopBand(150, 44, 12), kHeading.In(kGreen));
    // The note's text is looked up under the title's key with "Note" added, so "selection.cross"
    // also needs an entry "selection.crossNote".
    AddLabel(card, "Note", key + "Note", BottomBand(14, 80, 16), kSmall);
    return card;
}

void AddDisciplineChoice(Canvas& canvas, UIMgr_SelectHorse& selection) {
    const Dialog dialog = AddDialog(canvas, "pnlSelectEvent", "selection.whereTo", {700, 400});
    // On the way to the farm the first card offers a free ride instead of jumping. Only its text
    // and icon change: it is still `btnEventJump`, so whoever handles that button has to tell the
    // two cases apart.
    const bool freeRide = MatchManager::instance().goingToFarm;
    selection.btnEventJump =
        AddDiscipline(dialog.panel, 0, "btnEventJump", freeRide ? "selection.freeRide" : "selection.jumping",
                      freeRide ? "barn" : "fence");
    selection.btnEventCross = AddDiscipline(dialog.panel, 1, "btnEventCross", "selection.cross", "gallop");
    // Closing just deactivates the dialog, so it can be shown again without being rebuilt.
    AddCloseButton(dialog.panel, "btnCloseChoice").onClick.Add(&dialog.root, [&root = dialog.root] {
        root.SetActive(false);
    });
    dialog.root.SetActive(false);
    selection.pnlSelectEvent = dialog.root.Get<RectTransform>();
}

}  // namespace

void BuildSelectHorseScene() {
    // Comes first, because the mounted horse and riders built below rely on a chosen horse and the
    // rider's look.
    SupplyHorseAndRider();
    AddWorldMessageBox();

    Object& manager = Object::Create("UIMgr");
    auto& selection = manager.Add<UIMgr_SelectHorse>();
    auto& navigation = manager.Add<UINav_SelectHorse>();
    // The flag picks the surroundings alone; the selection and breeding screens are both built in
    // either case.
    if (WorldManager::goToBreeding) {
        BuildBreedingView();
    } else {
        BuildYardBackdrop();
        // Clears the single bit of `invisibleLayer` and leaves the others set, so objects put on
        // that layer vanish from this camera without being deactivated.
        AddMenuCamera().cullingMask &= ~MaskOf(selection.invisibleLayer);
    }

    selection.selectHorseObject = Object::Create("SelectHorse");
    AddMountedHorse(selection);
    const ScreenFrame screen = AddScreen("selection.title", "BackToMenu");
    screen.canvas.object().SetParent(selection.selectHorseObject);
    screen.back.onClick.Add(&selection, &UIMgr_SelectHorse::BackToMenu);
    AddHorsePanel(screen.canvas, selection);
    AddDisciplineChoice(screen.canvas, selection);
    AddExitAnimation(screen.canvas, navigation);

    selection.breedingObject = AddBreedingScreen();
    // Starts inactive even when `goToBreeding` is set; showing it is left to code that holds
    // `breedingObject`.
    selection.breedingObject->SetActive(false);
}

}  // namespace Kestrune
