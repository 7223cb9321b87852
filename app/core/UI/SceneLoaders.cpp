#include "app/core/UI/SceneLoaders.h"

#include "app/core/Data/ActivityFrame.h"

namespace TL::World {

void GeneralUISceneLoader::UE_TriggerSceneLoad() {
    if (_sceneAssetReference.IsValid()) {
        _eventSceneLoad->Raise(_sceneAssetReference, true, false, true);
    } else if (_activityData) {
        ReturnToPreviousScene(*_activityData, *_eventSceneLoad);
    } else {
        Log::Info("[BackButton] Previous scene is not set or is invalid!");
    }
}

void GeneralUIActivitySceneLoader::UE_TriggerSceneLoad() {
    LaunchActivity(*_activityData, *_eventSceneLoad, _dataConfigActivity, _targetScene);
}

}  // namespace TL::World
