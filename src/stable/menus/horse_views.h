#pragma once

#include "engine/scene/component.h"
#include "player_data/horse/horse_ring.h"

/// The small screens that only show a horse.
namespace Kestrune {

class Text;

/// The current horse at its meal.
class UIMgr_Feed : public Component {
public:
    Ref<Object> horseModel;

    void Start() override;
};

/// The current horse being brushed.
class UIMgr_Groom : public Component {
public:
    Ref<Object> horseModel;  ///< The model itself is its child "Model".
    Ref<Object> jokeyRoot;

    void Start() override;
};

/// Pages through the grown horses in their tack. The choice goes no further.
class UIMgr_AR : public Component {
public:
    Ref<Object> horseModel;
    Ref<Text> txtName;

    void NextHorse();
    void PriorHorse();

    void Start() override;

private:
    void SetCurrentHorse();

    HorseRing _horses;
};

}  // namespace Kestrune
