#pragma once

#include "core/GameEvents/GameEvents.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"

namespace TL::World::Pathway {

/// Opens the offline alert over the hub, and removes it again.
class OfflineChecker final : public Component {
public:
    AssetReference _alertOfflineSceneAssetReference;
    GameEvent_SceneLoad* _eventLoadSceneAlert = nullptr;
    GameEvent_AssetReference* _eventUnloadSceneAlert = nullptr;

    bool IsOffline(bool showPopover);
    void ShowPopover() { _eventLoadSceneAlert->Raise(_alertOfflineSceneAssetReference, false, true, false); }
    void E_OnPopoverClosed() { _eventUnloadSceneAlert->Raise(_alertOfflineSceneAssetReference); }
};

}  // namespace TL::World::Pathway
