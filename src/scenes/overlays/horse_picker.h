#pragma once

#include <string_view>

namespace Kestrune {

class WUI_PickHorse;

/// The horse picker, closed, on a canvas of its own and with a photo rig of its own. Open it with
/// `WUI_PickHorse::Show`.
WUI_PickHorse& AddHorsePicker(std::string_view titleKey = "pickers.chooseHorse");

}  // namespace Kestrune
