#pragma once

#include "app/core/Data/DataConfigs/DataConfigPathway.h"

namespace Engine {
class AssetLibrary;
}

namespace TL::World::Pathway {

/// Adds "Places", with one "ADDRESS/Place-TYPE" for each row of the record, from left to right in the order of their
/// slots. Throws `DataError`.
Object& AddPlaces(Scene& scene, const DataConfigPathway& pathway);

/// Registers "PathwayThing-NAME", the display of a favourite thing, for each row of `assets/data/things.json`.
void RegisterThingTemplates(AssetLibrary& library);

}  // namespace TL::World::Pathway
