#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Kestrune {

class Horse;

/// The equipment panel.
class WUI_Equip : public Component {
public:
    /// The horse that the panel opens on next.
    static inline std::shared_ptr<Horse> preSelectedHorse;
};

}  // namespace Kestrune
