#pragma once

#include "core/Core.h"

namespace TL::World::Grownups {

/// The scene "GrownUps". Its links are the build settings WEBSITE_URL, PRIVACY_URL and SUPPORT_URL, and its rating
/// prompt leads to STORE_URL, in which {0} stands for STORE_APP_ID. A link that is not set has no button.
void RegisterGrownUps(AssetLibrary& library);

}  // namespace TL::World::Grownups
