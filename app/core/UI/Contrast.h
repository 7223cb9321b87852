#pragma once

#include "core/Core.h"

namespace TL::UI {

/// Too light for a white picture to show on it.
constexpr bool IsPale(Color colour) {
    return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.75f;
}

}  // namespace TL::UI
