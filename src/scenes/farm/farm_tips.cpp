// The tips that lead a new player round the farm.

#include "engine/core/time.h"
#include "scenes/farm/farm_life.h"
#include "scenes/overlays/tips.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {

using namespace Kit;

namespace {

class Throbbing : public Widget {
public:
    void Update() override { rectTransform().drawnScale = 1.02f + 0.03f * std::sin(5 * Time::time()); }
};

/// An orange frame round the button that a tip speaks of, hidden until that is shown.
Object& AddCallout(Parent button) {
    Object& frame = AddImage(button, "Callout", SpriteOf(Surface::frame), Fill(-5), kOrange).object();
    AddImage(frame, "Inner", SpriteOf(Surface::frame), Fill(3), kGold);
    frame.Add<Throbbing>();
    frame.SetActive(false);
    return frame;
}

}  // namespace

void AddFarmTips(FarmScene& farm) {
    UITipManager& manager = AddTips("farm");
    manager.minTimeBetweenTps = 2;
    // The list opens with the chain of buying, saddling and riding.
    manager.tips.at(0).objectToActive = AddCallout(farm.Option(EUIOptionId::buy).btnActivator);
    manager.tips.at(1).objectToActive = AddCallout(farm.Option(EUIOptionId::equip).btnActivator);
    manager.tips.at(2).objectToActive = AddCallout(farm.hud.btnRideHorse);
}

}  // namespace Kestrune
