#pragma once

#include "core/Core.h"

namespace TL::World::Game::SortingExpress {

/// The top of the rails, on which the train stands.
constexpr float RailHeight = -0.6f;

/// The camera and all the scenery, drawn behind sorting order 0.
void AddStation(Scene& scene);

struct PlatformLayouts {
    Object& option00;
    Object& option01;
};

/// Two arrangements of nine places, all on a 4:3 screen and out of the carriages' reach.
PlatformLayouts AddPlatformLayouts(Scene& scene);

}  // namespace TL::World::Game::SortingExpress
