#pragma once

#include "core/Core.h"

namespace TL::UI {

/// Where feet stand on the meadow's path.
constexpr float MeadowPathY = -4.1f;

/// The scene's camera, and a sunny meadow under a rainbow that fills it at any width. It sorts below 0.
void AddMeadowBackdrop(Scene& scene);

}  // namespace TL::UI
