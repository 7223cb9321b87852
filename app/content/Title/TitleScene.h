/*
 * Declares the call that registers the title with an asset library.
 */
#pragma once

#include "core/Core.h"

namespace TL::World::Title {

void RegisterTitle(AssetLibrary& library);

}  // namespace TL::World::Title
