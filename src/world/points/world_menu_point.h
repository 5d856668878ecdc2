#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "world/manager/world_util.h"
#include "world_ui/hud/ui_option_id.h"

namespace Kestrune {

class Mask;
class RectTransform;
class WorldActionPoint;
class WUI_PickHorse;

enum class EWorldOptionState { none = 0, off = 1, messageOn = 2, menuOptonOn = 3 };

struct WorldMenuPointOption {
    Sprite optionSprite;                ///< For the scene, which draws it on the button.
    std::string optonStr;               ///< The caption.
    Ref<WorldActionPoint> actionPoint;  ///< Where an option with the id `none` sends a horse.
    EUIOptionId uIOptionId = EUIOptionId::none;
};

/// A prompt on a horse or a building. Of those in reach of the rider on foot, the one most nearly ahead gets a button
/// that opens its menu. Its children are shown only while the rider is on foot.
class WorldMenuPoint : public Component {
public:
    float distance = 6;
    /// Its buttons take the options in their order, but for those tagged "CloseBtn". Its own image fills in when it
    /// opens, and then that of its first mask. Points may share one.
    Ref<RectTransform> menuUI;
    std::vector<WorldMenuPointOption> options;
    Ref<WUI_PickHorse> pickHorse;  ///< For the options that lead to an event or to training.
    float yOffset = 0.2f;          ///< How far over the point its prompt button sits.

    /// As of the last check, up to a second ago.
    DistanceAndDot dotForward() const { return _dotForward; }

    void ShowMenu();
    /// Ends the prompt. `aSetCurrentMenu` also takes it off the display, and `aCheckHorse` lets its horse walk on.
    void Close(bool aSetCurrentMenu, bool aCheckHorse);

    void Start() override { WorldUtil::SetAllChildsActive(&object(), false); }
    void Update() override;

private:
    WorldHorseControl* horse() const;
    void CheckProximity(const Object& rider);
    void HideMenu();
    void FadeMenu();
    void OnUpdateFill(float aValue);
    void OnUpdateFillMask(float aValue);
    void Choose(const WorldMenuPointOption& option);
    void SendToAction(const WorldMenuPointOption& option);
    void GoEventOrTrain();
    void OnPickHorse(std::shared_ptr<Horse> aHorse);
    void OnCancelPickHorse();

    float _timeToCheck = 1;
    Ref<Mask> btnsMask;
    EWorldOptionState optionState = EWorldOptionState::off;
    DistanceAndDot _dotForward;
    bool _isPrompt = false;
    WorldMenuPointOption _optionAux;  ///< Waits for the horse picker.
};

}  // namespace Kestrune
