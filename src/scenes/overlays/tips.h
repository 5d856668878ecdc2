#pragma once

#include <string_view>

namespace Kestrune {

class UITipManager;

/// The tip panel and the timed banner, on a canvas of their own, with the tips of `assets/data/tips/<list>.json`.
/// An empty `list` gives the banner alone. Set `worldScene` false where there is no world manager.
///
/// The file is an array of objects with the fields of `UITip`; "stateTrigger" is a state's name and "tipText" is
/// `["English", "中文"]`.
UITipManager& AddTips(std::string_view list);

}  // namespace Kestrune
