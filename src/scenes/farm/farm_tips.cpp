// The tips that lead a new player round the farm.

#include "engine/core/time.h"
#include "scenes/farm/farm_life.h"
#include "scenes/overlays/tips.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {

using namespace Kit;

namespace {

constexpr float kQuietSeconds = 2;

/// An orange frame round the button that a tip speaks of, hidden until that is shown.
Object& AddCallout(Parent button) {
    Object& frame = AddImage(button, "Callout", SpriteOf(Surface::frame), Fill(-5), kOrange).object();
    AddImage(frame, "Inner", SpriteOf(Surface::frame), Fill(3), kGold);
    EachFrame(frame,
              [&rect = *frame.Get<RectTransform>()] { rect.drawnScale = 1.02f + 0.03f * std::sin(5 * Time::time()); });
    frame.SetActive(false);
    return frame;
}

/// A panel or a horse being cared for fills the view, and a banner would lie across its face.
bool IsViewTaken(const RectTransform& menu) {
    const WorldManager& world = *WorldManager::instance;
    if (const WorldHorseControl* horse = world.horseHumanControl()) return horse->doingAction();
    return world.GetState() == EWorldState::menu && !menu.object().activeSelf();
}

}  // namespace

void AddFarmTips(FarmScene& farm) {
    UITipManager& manager = AddTips("farm");
    EachFrame(manager, [&manager, menu = farm.Option(EUIOptionId::none).canvas] {
        const bool hold = IsViewTaken(*menu);
        manager.minTimeBetweenTps = hold ? kInfinity : kQuietSeconds;
        if (hold) SetActive(manager.pnlMsgTime, false);
    });
    // The list opens with the chain of buying, saddling and riding.
    manager.tips.at(0).objectToActive = AddCallout(farm.Option(EUIOptionId::buy).btnActivator);
    manager.tips.at(1).objectToActive = AddCallout(farm.Option(EUIOptionId::equip).btnActivator);
    manager.tips.at(2).objectToActive = AddCallout(farm.hud.btnRideHorse);
}

}  // namespace Kestrune
