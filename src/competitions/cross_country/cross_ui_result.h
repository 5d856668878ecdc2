#pragma once

#include <string>
#include <vector>

#include "competitions/cross_country/cross_event_bracket.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace Kestrune {

class Button;
class Text;
class WorldHorseCrossMgr;

/// In English only.
namespace CrossMsgs {
inline constexpr const char* MSG_LEAVE_CONFIRM = "Do you confirm leaving the competition?";
inline constexpr const char* MSG_NOT_QUALIFIED = "You are not qualified";
inline constexpr const char* MSG_QUALIFIED = "You are qualified!";
inline constexpr const char* MSG_FINAL_POS = "Final Position";
}  // namespace CrossMsgs

/// Knows whether a finger is on it.
class CrossButton : public Component, public PointerHandler {
public:
    bool isPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }

private:
    bool _isPressed = false;
};

/// Beside the race manager: shows the standings as the horses come home, and keeps the event's money.
class CrossUIResult : public Component {
public:
    /// Its child "PanelTime" holds the rows "txtName1", "txtTime1" and so on, and its child "PanelBtns" holds
    /// "BtnBracket".
    Ref<Object> panelHorses;
    Ref<Text> textMsg;
    int _eventCoinsCost = 0;
    std::vector<int> _eventCoinsPrizes;  ///< By place in the final.
    int coinsBonus = 0;                  ///< For opening the event for the first time ever.

    void SetMgr(WorldHorseCrossMgr& aMgr, bool aPlayerAdvance);
    /// The way on, and the verdict, appear when the last horse is home.
    void ShowPanelHorses(const CrossEventBracket& aBracket);

    int GetCost() const { return _eventCoinsCost; }
    /// For first place.
    int GetPrize() const { return _eventCoinsPrizes.empty() ? 0 : _eventCoinsPrizes.front(); }
    /// Tells the player when the coins are too few.
    bool CheckCoins() const;
    /// Once in a visit.
    void ChargeCost();
    /// Gives back only what was charged.
    void RefundCost();
    /// These two give whether they paid.
    bool GiveBonus();
    bool AddPrize(int aPlace);

    void Start() override;

private:
    void SetRow(const Object& rows, int place, const CrossEventHorse* entry, bool highlight);
    void SetText(const Object& aParent, const std::string& aName, std::string aText, bool aIsPlayer, bool aHighlight);
    std::string Verdict(const CrossEventBracket& bracket);

    Ref<Object> panelBtns;
    Ref<Button> BtnWatch, BtnBracket;
    std::optional<Color> _orignialTextColor;  ///< Taken from the first row that is written.
    Ref<WorldHorseCrossMgr> _crossMgr;
    bool _playerAdvance = false;
    int _playerFinalPos = 0;
    int _playerPrize = 0;
    bool _charged = false;
};

}  // namespace Kestrune
