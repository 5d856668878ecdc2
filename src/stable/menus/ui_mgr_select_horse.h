#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player_data/horse/horse.h"
#include "stable/menus/horse_card.h"

namespace Kestrune {

class Button;
class RectTransform;

/// Pages through the grown horses and sends the chosen one to training, an event, the free ride or cross-country.
/// When the farm asked for breeding, it shows `breedingObject` instead and switches itself off.
class UIMgr_SelectHorse : public Component {
public:
    Ref<Object> horseModel;
    Ref<Object> riderMounted, f_riderMounted;
    int invisibleLayer = 13;  ///< The scene's camera must not draw it.
    Ref<Text> textCountHorses;
    Ref<Object> selectHorseObject;
    Ref<Object> breedingObject;
    HorseCard card;
    Ref<RectTransform> pnlMsgEquip;     ///< Shown while the horse has no saddle.
    Ref<RectTransform> pnlSelectEvent;  ///< The choice between jumping and cross-country.
    Ref<Button> btnEventJump, btnEventCross;

    void NextHorse() { Page(1); }
    void PriorHorse() { Page(-1); }
    void SelectCurrentHorse();
    void GoJumpEvent();
    void GoCrossEvent();
    void BackToMenu();

    void Start() override;
    void OnDisable() override;

private:
    void Page(int step);
    void SetCurrentHorse();
    void ShowRiderAndTack(bool saddled);

    int _idx = 0;
    std::vector<HorsePtr> _horses;
    HorsePtr _currentHorse;
};

}  // namespace Kestrune
