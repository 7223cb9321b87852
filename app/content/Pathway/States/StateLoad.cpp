/*
 * Leaves the hub for the scene of the target place, or raises the cancel event if it has none;
 * offline, it loads only a scene that needs no download.
 */
#include "app/content/Pathway/States/StateLoad.h"

#include "engine/assets/AssetLibrary.h"

namespace TL::World::Pathway {

void StateLoadBase::OnEnable() {
    const ItemLocation& place = *_data->targetItem;
    _targetScene = place.dataConfigActivity() ? place.dataConfigActivity()->sceneAssetReference() : AssetReference();
    if (!_targetScene.IsValid()) {
        Log::Error("{} Scene asset has not been found on Target Item: {}", _logPrefix, place.Name());
        return _eventCancelled->Raise();
    }
    if (_offlineChecker->IsOffline(false)) {
        App().Assets().GetDownloadSize(_targetScene.Address(), {*this, &StateLoadBase::HandleDownloadSize});
    } else {
        LoadTargetScene();
    }
}

void StateLoadBase::HandleDownloadSize(std::int64_t size) {
    // The size comes by callback, perhaps after this state was left, when a load would pull the
    // child away.
    if (!IsActiveAndEnabled()) return;
    // Nothing is left to download, so the scene can open offline.
    if (size == 0) {
        LoadTargetScene();
    } else {
        _offlineChecker->ShowPopover();
    }
}

void StateLoadBase::LoadTargetScene() {
    _eventProfileCharacterPosition->Raise(_data->characterPosition());
    _eventSceneLoad->Raise(_targetScene, true, false, true);
}

}  // namespace TL::World::Pathway
