#pragma once

#include "app/core/Data/ActivityData.h"
#include "app/core/UI/GeneralUIButton.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"

namespace TL::World {

/// For a button that leaves the scene: to its own scene when it names one, else to the previous scene.
class GeneralUISceneLoader final : public Component {
public:
    ActivityData* _activityData = nullptr;
    AssetReference _sceneAssetReference;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;

    void UE_TriggerSceneLoad();
};

/// For a button that launches one activity.
class GeneralUIActivitySceneLoader final : public Component {
public:
    ActivityData* _activityData = nullptr;
    AssetReference _targetScene;
    AssetReferenceDataConfigActivity _dataConfigActivity;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;

    void UE_TriggerSceneLoad();
};

/// For a back button: once the scene that it leads to has failed to load twice, the child is taken to the title.
void AddTitleAsLastResort(UI::GeneralUIButton& back);

}  // namespace TL::World
