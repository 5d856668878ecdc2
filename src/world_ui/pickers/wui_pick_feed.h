#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "world_ui/pickers/panel_highlight.h"

namespace Kestrune {

class Button;
class Text;

/// Lets the player choose one of the three rations. It charges nothing: it records the ration and its price in the
/// profile's `refreshData`, for whoever feeds the horse. The choice is remembered from one opening to the next.
class WUI_PickFeed : public Component, public PanelHighlight {
public:
    Event<int> onPickFood;  ///< The ration, 1 to 3, which the player can pay.
    Event<> onCancel;

    Ref<RectTransform> rectFood1, rectFood2, rectFood3;  ///< Each carries a button.
    Ref<Button> btnCancel, btnConfirm;
    Ref<Text> textMsg;

    static void Show(WUI_PickFeed* aInstance);
    void Hide();
    static std::string GetPriceMsg(std::string_view aName, int aCoinsPrice, int aGemPrice);

private:
    void MyStart();
    void SetupButtons();
    void SelectFood(int aFood);
    void RecordSelection();
    void Confirm();
    RectTransform* PanelOf(int food) const;

    bool _started = false;
    int _selectedFood = 0;
};

}  // namespace Kestrune
