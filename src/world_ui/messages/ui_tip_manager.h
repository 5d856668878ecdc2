#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Kestrune {

class RectTransform;
class Text;
class UIPanel;
enum class EWorldState;

/// A hint, and when it is due. Entries into its state are counted over the life of the installation.
struct UITip {
    int id = 0;
    int triigeId = 0;         ///< Above 0: shown only when the tip of that id is closed.
    bool msgtime = false;     ///< A banner that hides itself, instead of the panel.
    float timeDuration = 15;  ///< Seconds that the banner stays.
    EWorldState stateTrigger{};
    bool worldAction = false;  ///< Waits until the player has picked an action point.
    float delay = 5;           ///< Seconds in the state before it shows.
    int maxShow = 1;
    int firstElementShow = 1;     ///< The entry at which it is first due.
    int intervalElementShow = 2;  ///< Entries between two showings.
    std::string tipText;
    Ref<Object> objectToActive;  ///< Active while the tip's panel is up.

    int count = 0;            ///< Times shown.
    int lastElementShow = 0;  ///< The entry at which it was last shown.

    void Load();
    void IncreaseShow(int aElecount);
};

/// Shows a scene's tips, in a sliding panel or a timed banner.
class UITipManager : public Component {
public:
    static inline Ref<UITipManager> instance;

    bool cleanCountFlag = false;  ///< For designers: forgets what has been shown.
    bool worldScene = true;       ///< False in a scene without world states, which then counts as the menu state.
    Ref<RectTransform> pnlMsgTime;
    Ref<Text> textMsgTime;
    Ref<UIPanel> pnlMsg;           ///< Required.
    float minTimeBetweenTps = 15;  ///< Seconds of quiet after a tip before the next one comes.
    std::vector<UITip> tips;       ///< Not to be changed once the scene runs.
    /// While this gives true, for a view that a tip would lie across, no tip comes up and the banner is out of sight.
    /// The banner's time runs on, so that what it said does not come back once the view is free. Unset, nothing waits.
    std::function<bool()> holdWhile;

    void OnWorldStateChange(EWorldState aState);
    void FakeWorldState(EWorldState aState) { OnWorldStateChange(aState); }
    void SomeActionWasSelected() { _someActionWasSelected = true; }
    /// A notice in the banner, at once. It is neither counted nor stored.
    void ShowEventualTip(const std::string& aMsg, float aDuration);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void InitTips();
    void ForgetCounts() const;
    int EntriesInto(EWorldState state) const;
    bool CheckWorldStateTip(const UITip& tip) const;
    void ShowFirstDueTip();
    void ShowTip(UITip& tip, int entries);
    void ShowBanner(const std::string& text, float seconds);
    void HideMsgTime();
    void ClosePanel();
    void OnPanelShowOrHide(bool aShow);

    EWorldState _currentState{};
    float _timeStateChanged = 0;
    float _timeCheck = 1;
    float _lastTimeShow = 0;
    std::map<EWorldState, int> _countElements;
    bool _initiated = false;
    bool _flagCheck = false;
    bool _someActionWasSelected = false;
    bool _held = false;  ///< What `holdWhile` gave late in the last frame.
    /// The panel and the banner are kept apart, so that a notice over an open tip cannot strand either.
    UITip* _tipOn = nullptr;
    bool _bannerOn = false;
    float _bannerEnd = 0;
};

}  // namespace Kestrune
