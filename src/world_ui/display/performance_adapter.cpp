/*
 * Applies the stored display settings at the start, then judges the frame rate until the matter is
 * settled. Start sets the quality from the text adapter and removes the decoration that it rules
 * out. Update then feeds a count of good frames and a score of slow ones, and whichever fills
 * first ends the watch. The settings and the watch share the removal lists, while the counter on
 * the screen runs apart from both.
 */
#include "world_ui/display/performance_adapter.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/graphics/quality.h"
#include "engine/scene/scene.h"
#include "world_ui/display/ui_text_adapter.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr int kFrameRates[] = {24, 32, 46};  // by the player's frame-rate setting
constexpr int kNearTarget = 4;
constexpr int kEnoughGoodFrames = 900;
constexpr float kCounterSeconds = 0.5f;

// The list is emptied before its objects go, so a second call finds nothing to do, as when
// BeComeLow follows a start at low detail.
void Remove(PerformanceAdapter::Objects& objects) {
    for (Object* object : std::exchange(objects, {})) {
        if (!object) continue;
        object->SetActive(false);
        object->Destroy();
    }
}

int FrameRate() {
    constexpr float kShortestFrame = 0.001f;
    constexpr float kRounding = 0.001f;  // or an exact sixtieth would read as 59
    return int(1 / std::max(Time::unscaledDeltaTime(), kShortestFrame) + kRounding);
}

}  // namespace

void PerformanceAdapter::Start() {
    if (useTargetFPS) Device::targetFrameRate = targetFrameRate;
    _textAdapter = Scene::FindFirst<UITextAdapter>();
    _fpsOn = _textAdapter && _textAdapter->fpsOn();
    CheckGraphicsConfig();
    // Comes after CheckGraphicsConfig, which sets the level that is compared here.
    CheckQuality();
}

void PerformanceAdapter::CheckGraphicsConfig() {
    if (!_textAdapter) return;
    Quality::lodBias = _textAdapter->GetLoBias();
    Quality::shadowDistance = _textAdapter->GeShadowDistance();

    const int detail = _textAdapter->detailLevel();
    Quality::level = detail;
    const bool high = detail == 3, medium = detail == 2;
    Quality::shadowResolution = high     ? ShadowResolution::veryHigh
                                : medium ? ShadowResolution::high
                                         : ShadowResolution::low;
    if (!high) DestroyListToDisable();
    if (!high && !medium) DestroyListToDisableLow();

    const int rate = _textAdapter->fpsTarget();
    // Settings 1, 2 and 3 give 24, 32 and 46; another value leaves the device's rate as it was.
    if (rate >= 1 && rate <= std::ssize(kFrameRates)) Device::targetFrameRate = kFrameRates[rate - 1];
}

void PerformanceAdapter::CheckQuality() {
    if (Quality::level < qualityMin) Remove(listToDisableQuality);
}

void PerformanceAdapter::DestroyListToDisable() {
    Remove(listToDisable);
}

void PerformanceAdapter::DestroyListToDisableLow() {
    Remove(listToDisableLow);
}

void PerformanceAdapter::BeComeLow() {
    _isON = false;
    DestroyListToDisable();
}

void PerformanceAdapter::Update() {
    if (_isON) WatchFrameRate();
    if (_fpsOn) RerefeshFPS();
}

void PerformanceAdapter::WatchFrameRate() {
    const int rate = FrameRate();
    // With a target of 45, a rate of 41 is good. Good frames add up over the whole watch and need
    // not come in a row.
    if (rate >= targetFrameRate - kNearTarget && ++_countHigh >= kEnoughGoodFrames) {
        _isON = false;
        return;
    }
    // A faster frame takes back two slow ones: ten slow and one faster leave 8, so a short stutter
    // does not reach 30.
    _countLow = rate <= fpsLow ? _countLow + 1 : std::max(_countLow - 2, 0);
    if (_countLow >= framesCountToLow) BeComeLow();
}

void PerformanceAdapter::RerefeshFPS() {
    _refreshFSP -= Time::deltaTime();
    if (_refreshFSP > 0) return;
    _refreshFSP = kCounterSeconds;
    WUI_Util::SetText(textFPS, "fps:" + std::to_string(FrameRate()));
}

}  // namespace Kestrune
