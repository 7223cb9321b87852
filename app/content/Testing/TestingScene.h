#pragma once

#include "core/Core.h"

namespace TL::World {

/// The developers' menu. Nothing in the app leads to it; the driver opens it with `open testing`.
void RegisterTesting(AssetLibrary& library);

}  // namespace TL::World
