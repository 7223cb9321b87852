#pragma once

#include <string>

#include "characters/CharacterType.h"
#include "core/Core.h"

namespace TL::World::Pathway {

/// "pathway-deepblue".
std::string PathwayRecordAddress(CharacterType colour);

/// Registers the scenes "Pathway-Red" to "Pathway-Lime", which one builder makes from their records.
void RegisterPathways(AssetLibrary& library);

}  // namespace TL::World::Pathway
