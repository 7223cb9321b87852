/*
 * Works through defaults, activity record and train driver as a chain of steps, where each
 * finished step sets its flag and calls DoLoadSequence again. Once all flags are set, it raises
 * the ready event and moves on.
 */
#include "app/content/Game-SortingExpress/States/SE_StateLoadData.h"

#include "app/core/Data/ActivityFrame.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::SortingExpress {

void SE_StateLoadData::OnEnable() {
    Play(_music);
    // `_sceneSetup` is left alone, so entering the state again does not create a second driver.
    _defaultsSet = _dataLoaded = false;
    DoLoadSequence();
}

void SE_StateLoadData::OnDestroy() {
    // The record stays loaded after the state is left, and is released only when the component is
    // destroyed.
    _activeConfig.ReleaseAsset();
    _debugConfig.ReleaseAsset();
    _activeConfig = _debugConfig = {};
}

void SE_StateLoadData::DoLoadSequence() {
    if (!_defaultsSet) return SetDefaults();
    // Must come before SceneSetup, which reads the driver's address from the record.
    if (!_dataLoaded) return LoadData(GetConfig());
    if (!_sceneSetup) return SceneSetup();
    Play(_music);
    _doSceneReadyEvent->Raise();
    GoToNextState();
}

void SE_StateLoadData::SetDefaults() {
    _interactionIsEnabled->SetValue(false);
    _isFirstTimePlaying->SetValue(true);
    _defaultsSet = true;
    DoLoadSequence();
}

void SE_StateLoadData::LoadData(const AssetReferenceDataConfigActivity& config) {
    _activeConfig = config;
    LoadActivityRecord<DataConfigGameSortingExpress>(_activeConfig, *this, &SE_StateLoadData::HandleConfigLoaded);
}

AssetReferenceDataConfigActivity SE_StateLoadData::GetConfig() const {
    auto active = ActiveConfigFor(*_activityData, ContentType::GameSortingExpress);
    if (active.IsValid()) return active;
    Log::Info("[{}]: Data Config has not been found!", Name());
    return _debugConfig;
}

void SE_StateLoadData::HandleConfigLoaded(std::shared_ptr<DataConfigGameSortingExpress> config) {
    if (!config) {
        Log::Error("[{}]: Game Config failed to load!", Name());
        // The debug record is the one fallback. If it was the record that failed, the scene is
        // given up, so the retry cannot loop.
        return _activeConfig == _debugConfig ? GiveUpScene() : LoadData(_debugConfig);
    }
    Log::Info("[{}]: Game Config has Loaded!", Name());
    _gameData->SetDataConfig(std::move(config));
    RecordActivityScene(*_activityData, _gameData->DataConfig());
    _dataLoaded = true;
    DoLoadSequence();
}

void SE_StateLoadData::SceneSetup() {
    _trainDriverLoadHandle = App().Assets().Load(_gameData->DataConfig().TrainDriver().Address());
    _trainDriverLoadHandle.OnCompleted({*this, &SE_StateLoadData::HandleTrainDriverLoaded});
}

void SE_StateLoadData::HandleTrainDriverLoaded(const LoadHandle& handle) {
    const auto recipe = handle.Result<Template>();
    // A missing template, a failed instantiation and an object without a TintlingCharacter all end
    // as a null driver below.
    const Object* made = recipe ? recipe->TryInstantiate(*_trainDriverPosition) : nullptr;
    auto* driver = made ? made->Get<TintlingCharacter>() : nullptr;
    if (!driver) {
        Log::Error("[{}] Tintling failed to load!", Name());
        return GiveUpScene();
    }
    Log::Info("[{}] Tintling has Loaded!", Name());
    _gameData->SetTrainDriver(*driver);
    driver->PlayPopIn();
    _sceneSetup = true;
    DoLoadSequence();
}

}  // namespace TL::World::Game::SortingExpress
