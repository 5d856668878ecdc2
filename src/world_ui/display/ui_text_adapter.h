#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Kestrune {

enum class EPlataform { none, mobile, nintedoSwitch, desktop };

/// Texts in `fontToAdapt` at `fontSize` get `newFont`, and a size for each text setting.
struct TextAdapt {
    Font fontToAdapt = Font::regular;
    int fontSizeSmall = 28;
    int fontSize = 0;
    int fontSizeBig = 36;
    Font newFont = Font::regular;
    int newFontSize = 0;
};

struct PlataformFontConfig {
    EPlataform plataform = EPlataform::none;
    std::vector<TextAdapt> listTextToAdapt;
};

/// Marks the subtrees whose texts are adapted when not every canvas is.
class UITextAdapterContainer : public Component {};

/// Holds the display settings for the whole run, and fits each new scene's texts to the chosen size. Find it with
/// `Scene::FindFirst`. Each setting runs from 1 (small, low) to 3 (big, high); until the player picks one, it follows
/// from the screen and the processor.
class UITextAdapter : public Component {
public:
    float lowLodBias = 1.2f, mediumLodBias = 1.5f, highLodBias = 2;
    float lowShadowDistance = 30, mediumShadowDistance = 60, highShadowDistance = 120;
    std::vector<PlataformFontConfig> listPlatafromConfigs;
    EPlataform forcePlataform = EPlataform::none;
    bool anyCanvas = true;
    bool checkTexts = false;  ///< Adapt the texts in the next frame.

    int fontSizeConfig();
    int detailLevel();
    bool fpsOn();
    int fpsTarget();
    void SetFontSizeConfig(int value);
    void SetDetailLevel(int value);
    void SetFpsOn(bool value);
    void SetFpsTarget(int value);

    float GetLoBias();
    float GeShadowDistance();

    /// The screen's width in inches.
    static float GetScreenSize();
    static int GetDetail();
    static bool IsDesk();
    static int GetDeskDetail();
    static int GetDeviceDetail();
    static bool IsLowDevice();
    static bool IsHighDevice();

    void Check() { checkTexts = true; }
    const PlataformFontConfig* GetConfig(EPlataform aEPlataform) const;
    /// Adapts the texts at and below `root` now: for widgets made after their scene was loaded, once each.
    void Adapt(Object& root);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    std::optional<PlataformFontConfig> _currentConfig;
    std::optional<int> _fontSizeConfig, _detailLevel, _fpsTarget;
    std::optional<bool> _fpsOn;
};

}  // namespace Kestrune
