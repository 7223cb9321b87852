#pragma once

#include "app/content/Game-SortingExpress/States/SE_StateBase.h"
#include "app/core/Data/ActivityData.h"
#include "app/core/Utils/SharedValues.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::SortingExpress {

/// Loads the record and the driver, then reports the scene ready.
class SE_StateLoadData final : public SE_StateBase {
public:
    World::ActivityData* _activityData = nullptr;
    SE_GameData* _gameData = nullptr;
    /// Played when the launcher chose no sorting record, as the title's train does not.
    AssetReferenceDataConfigActivity _debugConfig;
    AudioConfigAssetReference _music;
    Ref<Object> _trainDriverPosition;
    BoolSO* _interactionIsEnabled = nullptr;
    BoolSO* _isFirstTimePlaying = nullptr;
    GameEvent_Void* _doSceneReadyEvent = nullptr;

    World::ActivityData& ActivityData() const { return *_activityData; }

    void GoToNextState() override { _logic->GoToLoadAssets(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// Takes the first step that is not yet done; each step ends by calling it again.
    void DoLoadSequence();
    void SetDefaults();
    void LoadData(const AssetReferenceDataConfigActivity& config);
    AssetReferenceDataConfigActivity GetConfig() const;
    void HandleConfigLoaded(std::shared_ptr<DataConfigGameSortingExpress> config);
    void SceneSetup();
    void HandleTrainDriverLoaded(const LoadHandle& handle);

    AssetReferenceDataConfigActivity _activeConfig;
    bool _defaultsSet = false;
    bool _dataLoaded = false;
    bool _sceneSetup = false;
    LoadHandle _trainDriverLoadHandle;
};

}  // namespace TL::World::Game::SortingExpress
