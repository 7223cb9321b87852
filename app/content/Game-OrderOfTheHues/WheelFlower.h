#pragma once

#include "app/content/Game-OrderOfTheHues/ColorWheel.h"

namespace TL::World::GameOrderOfTheHues {

/// The colour wheel, as the head of a giant flower in a paint pot. "animations/hues-wheel" moves its parts.
ColorWheel& AddWheelFlower(Scene& scene, OrderOfTheHuesData& data);

}  // namespace TL::World::GameOrderOfTheHues
