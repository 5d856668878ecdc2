#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class Image;
class Text;

/// Loads the player's data in its first frame, and goes on to the loading bar.
class LoadDataMgr : public Component {
public:
    Ref<Text> txtMsg;
    Ref<Button> btnExit;

    void SetButtonExit(bool shown);
    /// Each call adds a dot, up to three more, and then begins again.
    void SetTextLoading();
    void Exit_Click();

    void Start() override;
    void Update() override;

private:
    int _loadCont = 0;
    bool _flagLoad = false;
};

/// Loads the farm behind a fill bar.
class progressbar : public Component {
public:
    Ref<Image> bar;

    void Start() override { StartRoutine(LoadFarm()); }

private:
    Routine LoadFarm();
};

}  // namespace Kestrune
