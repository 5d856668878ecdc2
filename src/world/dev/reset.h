#pragma once

#include "engine/scene/component.h"
#include "engine/storage/prefs.h"

namespace Kestrune {

/// For a button of a developers' scene.
class reset : public Component {
public:
    /// Erases the whole saved game and every setting.
    void onReset() { Prefs::DeleteAll(); }
};

}  // namespace Kestrune
