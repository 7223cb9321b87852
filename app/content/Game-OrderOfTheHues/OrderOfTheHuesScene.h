#pragma once

#include "core/Core.h"

namespace TL::World::GameOrderOfTheHues {

/// Registers "Game-OrderOfTheHues", and its draggable Tintlings, "Draggable-Red" to "Draggable-Lime".
void RegisterOrderOfTheHues(AssetLibrary& library);

}  // namespace TL::World::GameOrderOfTheHues
