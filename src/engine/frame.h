#pragma once

#include <functional>

#include "engine/core/event.h"

namespace Kestrune::Frame {

/// Raised first in every frame, for services that deliver answers from outside, such as the network.
inline Event<> onBegin;

/// Runs one frame that takes `realSeconds`. `draw`, when given, is called once everything has moved.
void Run(double realSeconds, const std::function<void()>& draw = {});

}  // namespace Kestrune::Frame
