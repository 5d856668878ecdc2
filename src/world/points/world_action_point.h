#pragma once

#include "engine/scene/object.h"
#include "player_data/levels/horse_action_anim.h"

namespace Kestrune {

class VirtualCamera;
class WorldHorseControl;

/// A spot to which a horse is led to have something done with it.
class WorldActionPoint : public Component {
public:
    EHorseActionAnim horseActionAnim = EHorseActionAnim::none;

    EHorseActionAnim GetHorseActionAnim() const { return horseActionAnim; }
    void SetHorseCam(VirtualCamera* aHorseCam);
    void SetOnOff(bool aON);
    /// The led horse calls this in every frame in which it stands at the point.
    void HorseArive(WorldHorseControl& aHorseControl);
    /// Cancels the action and puts the rider on foot.
    void Close();
};

}  // namespace Kestrune
