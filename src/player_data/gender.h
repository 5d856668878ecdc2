/*
 * Numbers the genders; Horse::gender holds them as a plain int.
 */
#pragma once

namespace Kestrune {

enum class EGender { none = 0, male = 1, female = 2 };

}  // namespace Kestrune
