#pragma once

#include "engine/math/math.h"
#include "support/player.h"
#include "world/manager/world_state.h"

namespace Kestrune {
class Object;
}

namespace Kestrune::Testing {

/// A player who knows the way to the farm, and how to get about on it with the keys.
class FarmPlayer : public Player {
public:
    using Player::Player;

    bool usesStick = false;  ///< Steers with a finger on the stick instead.

    /// From the login screen to the farm's menu.
    void EnterFarm();
    /// From wherever a scene leads back to the farm.
    void WaitForFarm();
    // From the menu.
    void GoOnFoot();
    void GoRiding();
    /// From walking or riding.
    void GoToMenu();

    static EWorldState state();
    /// The rider on foot, or else the horse that is ridden or led.
    static Object& self();

    /// Turns on the spot until `place` lies ahead.
    void Face(Vec3 place);
    /// Walks, rides or leads straight toward `place` until it is `within` reach, or `done` holds. A horse rolls on.
    void Head(Vec3 place, float within = 4, const std::function<bool()>& done = {});
    /// The same along the farm's waypoints, which keeps clear of buildings.
    void Travel(Vec3 place, float within = 4, const std::function<bool()>& done = {});
    /// Reins the horse in to a stand.
    void Halt();
    /// Closes the tip panel, if it is up.
    void DismissTips();
    /// Waits for a message that contains `part`, and closes it.
    void Acknowledge(std::string_view part);
    /// Waits for a question that contains `part`, and answers it.
    void Answer(std::string_view part, bool confirm);

    // On foot.

    /// Walks to "office", "breeding", "events" or "training" and opens its menu.
    void OpenPlaceMenu(const std::string& place);
    /// Also chooses its option. The first two load their scene.
    void EnterPlace(const std::string& place);
    /// Walks up to a horse and chooses "ride", "feed", "groom", "wash" or "equip" from its menu.
    void AskHorse(const std::string& horseName, const std::string& option);
    /// In an open horse picker, on any screen: pages on to the horse, taps it and confirms.
    void PickHorse(const std::string& horseName);
    /// Leads the horse along the trail until it is at its action point, or that has loaded another scene.
    void LeadToAction();
    /// Enters "events" or "training", picks the horse and leads it through the gate.
    void LeaveByGate(const std::string& gate, const std::string& horseName);

private:
    void OpenMenuAt(const Object& point);
    void Steer(int turn, int drive);
    void PushStick(Vec2 push);

    Vec2 _push;
};

}  // namespace Kestrune::Testing
