#include "app/content/Game-CreativeColouring/Scene/ColouringScene.h"

#include "app/content/Game-CreativeColouring/PageConfig.h"

namespace TL::World::CreativeColoring {

void RegisterCreativeColouring(AssetLibrary& library) {
    RegisterPaintingAssets(library);
    PageConfig::RegisterAssets(library);
}

}  // namespace TL::World::CreativeColoring
