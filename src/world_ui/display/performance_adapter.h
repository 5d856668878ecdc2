#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Kestrune {

class Text;
class UITextAdapter;

/// Fits the farm to the device: applies the display settings when the scene starts, then watches the frame rate for
/// a while and sheds decoration if it stays low.
class PerformanceAdapter : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    bool useTargetFPS = false;
    int targetFrameRate = 45;
    int fpsLow = 24;            ///< A frame at this rate or below is slow.
    int framesCountToLow = 30;  ///< The score of slow frames at which `listToDisable` goes.
    Objects listToDisable;      ///< Kept at high detail only.
    Objects listToDisableLow;   ///< Removed at low detail.
    int qualityMin = 0;
    Objects listToDisableQuality;  ///< Removed when the quality level is below `qualityMin`.
    Ref<Text> textFPS;

    void CheckGraphicsConfig();
    void CheckQuality();
    void DestroyListToDisable();
    void DestroyListToDisableLow();
    /// Ends the watch as if it had given up.
    void BeComeLow();
    void RerefeshFPS();

    void Start() override;
    void Update() override;

private:
    void WatchFrameRate();

    Ref<UITextAdapter> _textAdapter;
    float _refreshFSP = 0;
    int _countLow = 0;
    int _countHigh = 0;
    bool _isON = true;
    bool _fpsOn = false;
};

}  // namespace Kestrune
