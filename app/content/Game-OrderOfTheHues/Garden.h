#pragma once

#include <vector>

#include "core/Core.h"

namespace TL::World::GameOrderOfTheHues {

/// Sorting orders, from back to front.
namespace Order {
enum : int { Sky = -100, Scenery, Stem = 0, Petals, Pot, Segments, SegmentMarks, Face, Tintlings = 20 };
}

/// For the camera's background, into which the haze over the hills fades.
constexpr Color SkyColour = Color::FromHex(0xb0e1fb);

/// The setting: a tiny garden under a rainbow, wide and tall enough for the closing camera move.
void AddGarden(Scene& scene);

/// The toadstools beside the wheel, as children of `parent`. Returns the places on their caps.
std::vector<Ref<Object>> AddToadstools(Object& parent);

}  // namespace TL::World::GameOrderOfTheHues
