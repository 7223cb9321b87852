#pragma once

#include "core/Core.h"

namespace TL::World {

/// The first scene, the boot template and its record, and the persistent managers' scene.
void RegisterBoot(AssetLibrary& library);

}  // namespace TL::World
