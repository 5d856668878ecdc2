#pragma once

#include <functional>
#include <vector>

#include "engine/ui/text.h"

namespace Kestrune {

class Button;
class UITextAdapter;

/// A text's font and size as its scene placed it.
struct CacheTextItem {
    Ref<Text> text;
    Font font;
    int fontSize;

    /// Of every text at or below `root`, active or not.
    static std::vector<CacheTextItem> Of(Object& root);
    void Restore() const;
};

/// The options scene: four radio groups, each of which writes its choice into the display settings at once.
class UIOptionsManager : public Component {
public:
    Ref<Button> btnFontSmall, btnFontMedium, btnFontBig;
    Ref<Button> btnGraphicLow, btnGraphicMedium, btnGraphicHigh;
    Ref<Button> btnFPSOff, btnFPSOn;
    Ref<Button> btnFpsLow, btnFpsMedium, btnFpsHigh;
    Ref<Button> btnQuit;
    Sprite spiteButtonOff, spiteButtonOn;
    Ref<Text> textInfo;  ///< For developers: the detail level and the processors.

    void RestoreCache();
    // Each takes the mark off one group.
    void SetBtnsFontStateOff() { Mark(fontGroup(), kNoChoice); }
    void SetBtnsDetailStateOff() { Mark(detailGroup(), kNoChoice); }
    void SetBtnsFPSStateOff() { Mark(counterGroup(), kNoChoice); }
    void SetBtnsFpsTargetOff() { Mark(targetGroup(), kNoChoice); }

    void OnEnable() override;
    void Start() override;

private:
    /// The buttons stand for the choices 1, 2 and so on.
    using Group = std::vector<Ref<Button>>;
    static constexpr int kNoChoice = 0;

    Group fontGroup() const { return {btnFontSmall, btnFontMedium, btnFontBig}; }
    Group detailGroup() const { return {btnGraphicLow, btnGraphicMedium, btnGraphicHigh}; }
    Group counterGroup() const { return {btnFPSOff, btnFPSOn}; }
    Group targetGroup() const { return {btnFpsLow, btnFpsMedium, btnFpsHigh}; }
    void WireGroup(const Group& group, int current, const std::function<void(int)>& choose);
    void Mark(const Group& group, int choice) const;

    std::vector<CacheTextItem> _cacheText;
    Ref<UITextAdapter> _textAdapter;
};

}  // namespace Kestrune
