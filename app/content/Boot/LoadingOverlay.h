#pragma once

#include "core/Core.h"

namespace TL::World {

/// Splashes of paint that cover the screen for a scene change, with three drops bouncing while it lasts.
void AddLoadingOverlay(Scene& scene);

}  // namespace TL::World
