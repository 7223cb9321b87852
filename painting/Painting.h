#pragma once

#include "engine/Engine.h"

namespace Kelvara::Games::Painting {

using namespace Engine;

/// Makes `assets/brushes/NAME.json` loadable as "brushes/NAME".
void RegisterPaintingAssets(AssetLibrary& library);

}  // namespace Kelvara::Games::Painting
