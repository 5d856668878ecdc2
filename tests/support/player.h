#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/driver.h"
#include "engine/ui/ui_system.h"
#include "support/testing.h"

namespace Kestrune::Testing {

/// Plays the real game in the test's data folder, by what can be seen on the screen.
///
/// A widget is named by the end of its path: "btnBuy", or "Shop/btnBuy". Whatever cannot be done within a few
/// seconds throws, with a list of what is on the screen, and so ends the test.
class Player : public Driver {
public:
    explicit Player(DriverOptions options = {});

    /// The frontmost such widget on the screen now, preferring one that can be tapped.
    static std::optional<WidgetView> Widget(std::string_view name);
    static bool Sees(std::string_view name) { return Widget(name).has_value(); }
    static bool CanTap(std::string_view name);
    /// Whether any text on the screen contains `part`.
    static bool SeesText(std::string_view part);
    /// Every widget, a line each, for the message of a failure.
    static std::string ScreenContents();
    /// In the driver's points.
    static Vec2 CentreOf(const WidgetView& widget);

    /// Waits until the widget can be tapped and has come to rest.
    WidgetView WaitFor(std::string_view name);
    void WaitForScene(std::string_view scene);
    void WaitForText(std::string_view part);
    void WaitUntil(std::string_view what, const std::function<bool()>& done, double mostSeconds = kPatience);
    /// Waits for a widget to be on the screen and gives its text.
    std::string TextOf(std::string_view name);

    using Driver::Tap;
    void Tap(std::string_view name) { Tap(CentreOf(WaitFor(name))); }
    void DoubleTap(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    /// Holds a key for a while and lets go.
    void Press(const std::string& key, double seconds = 0);

    /// Writes `name`.png into the folder that KESTRUNE_PICTURES names; does nothing when that is not set.
    void Picture(std::string_view name);

private:
    static constexpr double kPatience = 15;
};

}  // namespace Kestrune::Testing
