/*
 * Answers for each setting from a cached value, then the preferences, then a default, and refits
 * texts by rules of font and size. A default is cached but not stored, so it is worked out anew in
 * the next run until the player chooses. A scene load or Check only raises a flag; Update lowers
 * it and adapts the texts by the rules that Start picked.
 */
#include "world_ui/display/ui_text_adapter.h"

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"

namespace Kestrune {
namespace {

constexpr const char* kFontSizeKey = "op_fontconfig";
constexpr const char* kDetailKey = "op_detail";
constexpr const char* kFpsOnKey = "op_fpson";
constexpr const char* kFpsTargetKey = "op_fpstarget";

// Screen widths in inches.
constexpr float kSmallPhone = 4.5f;
constexpr float kLargePhone = 6;
constexpr float kTablet = 10;
constexpr float kDesk = 13;

int StoredOr(const char* key, int fallback) {
    // Zero is read as nothing stored, which is why the levels begin at 1.
    const int stored = Prefs::GetInt(key);
    return stored != 0 ? stored : fallback;
}

// Gives back the level that was really stored, so that the cached value agrees with the
// preferences.
int StoreLevel(const char* key, int value, int outOfRange) {
    const int level = value >= 1 && value <= 3 ? value : outOfRange;
    Prefs::SetInt(key, level);
    return level;
}

// Narrower screens get bigger text: 12 inches give 1, 8 give 2 and 5 give 3.
int DefaultFontSize() {
    const float inches = UITextAdapter::GetScreenSize();
    if (inches > kTablet) return 1;
    return inches >= kLargePhone ? 2 : 3;
}

template <class T>
T ByLevel(int level, T low, T medium, T other) {
    if (level == 1) return low;
    return level == 2 ? medium : other;
}

}  // namespace

int UITextAdapter::fontSizeConfig() {
    if (!_fontSizeConfig) _fontSizeConfig = StoredOr(kFontSizeKey, DefaultFontSize());
    return *_fontSizeConfig;
}

int UITextAdapter::detailLevel() {
    if (!_detailLevel) _detailLevel = StoredOr(kDetailKey, GetDetail());
    return *_detailLevel;
}

bool UITextAdapter::fpsOn() {
    if (!_fpsOn) _fpsOn = Prefs::GetInt(kFpsOnKey) == 1;
    return *_fpsOn;
}

int UITextAdapter::fpsTarget() {
    // Follows the detail level at the first read; a later change of detail does not move it in
    // this run.
    if (!_fpsTarget) _fpsTarget = StoredOr(kFpsTargetKey, detailLevel());
    return *_fpsTarget;
}

void UITextAdapter::SetFontSizeConfig(int value) {
    _fontSizeConfig = StoreLevel(kFontSizeKey, value, 2);
}

void UITextAdapter::SetDetailLevel(int value) {
    _detailLevel = StoreLevel(kDetailKey, value, 3);
}

void UITextAdapter::SetFpsOn(bool value) {
    _fpsOn = value;
    Prefs::SetInt(kFpsOnKey, value);
}

void UITextAdapter::SetFpsTarget(int value) {
    _fpsTarget = StoreLevel(kFpsTargetKey, value, 2);
}

float UITextAdapter::GetLoBias() {
    return ByLevel(detailLevel(), lowLodBias, mediumLodBias, highLodBias);
}

float UITextAdapter::GeShadowDistance() {
    return ByLevel(detailLevel(), lowShadowDistance, mediumShadowDistance, highShadowDistance);
}

float UITextAdapter::GetScreenSize() {
    // 1920 pixels at 160 dpi make 12 inches. Without a density the width counts as 6, which leads
    // to medium text and medium detail.
    return Screen::dpi > 0 ? float(Screen::width) / Screen::dpi : kLargePhone;
}

int UITextAdapter::GetDetail() {
    return IsDesk() ? GetDeskDetail() : GetDeviceDetail();
}

bool UITextAdapter::IsDesk() {
    return GetScreenSize() > kDesk;
}

int UITextAdapter::GetDeskDetail() {
    // Up to 3 processors give 1, 4 to 6 give 2, and more give 3.
    if (Device::processorCount < 4) return 1;
    return Device::processorCount > 6 ? 3 : 2;
}

// High is not among the results, so below desk size it comes only from a stored choice.
int UITextAdapter::GetDeviceDetail() {
    return IsLowDevice() ? 1 : 2;
}

bool UITextAdapter::IsLowDevice() {
    return GetScreenSize() < kSmallPhone;
}

bool UITextAdapter::IsHighDevice() {
    return Device::processorCount > 7 || (Screen::dpi >= 326 && GetScreenSize() > kSmallPhone);
}

const PlataformFontConfig* UITextAdapter::GetConfig(EPlataform aEPlataform) const {
    for (const PlataformFontConfig& config : listPlatafromConfigs) {
        if (config.plataform == aEPlataform) return &config;
    }
    return nullptr;
}

void UITextAdapter::Awake() {
    object().KeepAcrossScenes();
}

void UITextAdapter::OnEnable() {
    Scene::onLoaded.Add(this, [this](const std::string&) {
        // Until Start has picked the rules, a loaded scene asks for nothing.
        if (_currentConfig && !_currentConfig->listTextToAdapt.empty()) Check();
    });
}

void UITextAdapter::OnDisable() {
    Scene::onLoaded.Remove(this);
}

void UITextAdapter::Start() {
    const PlataformFontConfig* config =
        GetConfig(forcePlataform != EPlataform::none ? forcePlataform : EPlataform::mobile);
    if (!config) config = GetConfig(EPlataform::desktop);
    if (config) _currentConfig = *config;
}

void UITextAdapter::Update() {
    // The request is cleared as it is read, so several checks between two frames cost one pass
    // over the texts.
    if (!std::exchange(checkTexts, false)) return;
    if (anyCanvas) {
        for (Canvas* canvas : Scene::FindAll<Canvas>(Inactive::include)) Adapt(canvas->object());
    } else {
        for (auto* marker : Scene::FindAll<UITextAdapterContainer>(Inactive::include)) Adapt(marker->object());
    }
}

void UITextAdapter::Adapt(Object& root) {
    if (!_currentConfig) return;
    const int setting = fontSizeConfig();
    for (Text* text : root.GetAllInChildren<Text>(Inactive::include)) {
        for (const TextAdapt& rule : _currentConfig->listTextToAdapt) {
            // The loop does not stop at a match: a later rule sees the font and size that an
            // earlier one set, so the order of the rules counts.
            if (text->font != rule.fontToAdapt || text->fontSize != rule.fontSize) continue;
            text->font = rule.newFont;
            text->fontSize = setting == 3 ? rule.fontSizeBig : setting == 1 ? rule.fontSizeSmall : rule.newFontSize;
        }
    }
}

}  // namespace Kestrune
