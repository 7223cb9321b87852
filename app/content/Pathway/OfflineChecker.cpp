#include "app/content/Pathway/OfflineChecker.h"

#include "engine/scene/SceneTree.h"

namespace TL::World::Pathway {

bool OfflineChecker::IsOffline(bool showPopover) {
    const bool offline = !App().IsOnline();
    if (offline && showPopover) ShowPopover();
    return offline;
}

bool OfflineChecker::IsPopoverShowing() const {
    return App().Scenes().FindScene(_alertOfflineSceneAssetReference.Address()) != nullptr;
}

}  // namespace TL::World::Pathway
