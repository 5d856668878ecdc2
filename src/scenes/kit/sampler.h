#pragma once

namespace Kestrune {

/// A sheet of every widget and icon of the kit, for those who build screens.
void BuildKitSampler();

}  // namespace Kestrune
