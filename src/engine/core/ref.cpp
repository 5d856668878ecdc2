/*
 * Keeps the throw out of the `Ref` template and its header.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace Kestrune {

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference that is unset or whose target is destroyed");
}

}  // namespace Kestrune
