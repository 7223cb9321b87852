#pragma once

#include "core/Core.h"

namespace TL::World::GameDressingUp {

/// The scene "Game-DressingUp".
void RegisterDressingUp(AssetLibrary& library);

}  // namespace TL::World::GameDressingUp
