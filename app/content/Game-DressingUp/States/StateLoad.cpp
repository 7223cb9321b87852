/*
 * Loads in two steps: first the activity's config, then the five assets that the config's id
 * selects. Each load goes through Load, which ties it to a handler that stores the result in this
 * state or the shared data. Every scene asset that arrives calls Continue, and the loads may
 * finish in any order, because Continue passes only when nothing is lacking. A missing result goes
 * to Fail instead, so the state does not move on from there.
 */
#include "app/content/Game-DressingUp/States/StateLoad.h"

#include "app/core/Data/ActivityFrame.h"

namespace TL::World::GameDressingUp {

void StateLoad::OnEnable() {
    // Enabling the state again neither repeats the loads nor calls Continue.
    if (std::exchange(_hasLoaded, true)) return;
    const auto* config = _activityData->assetReference();
    if (!config) return Fail("[ActivityData] Activity Config has not been set!");
    Load(*config, &StateLoad::HandleConfigLoaded);
}

void StateLoad::Load(const AssetReference& reference, void (StateLoad::*handler)(const LoadHandle&)) {
    const LoadHandle handle = App().Assets().Load(reference.Address());
    // Kept before the handler is attached, so the list already holds the handle if the handler
    // runs at once.
    _loadHandles.push_back(handle);
    handle.OnCompleted({*this, handler});
}

void StateLoad::Fail(std::string_view why) {
    Log::Error("{}", why);
    // Several of the five loads can fail in one visit. Each is logged, but only the first gives up
    // the scene.
    if (!std::exchange(_hasFailed, true)) GiveUpScene();
}

void StateLoad::HandleConfigLoaded(const LoadHandle& handle) {
    _gameData = handle.Result<DataConfigGameDressingUp>();
    if (!_gameData) return Fail("[StateLoad] Game Config failed to load!");
    Log::Info("[StateLoad] Game Config has Loaded: {}", _gameData->id());
    RecordActivityScene(*_activityData, *_gameData);
    LoadSceneAssets();
}

void StateLoad::LoadSceneAssets() {
    // An id that names no character becomes None here, and the lookup below decides whether there
    // is anything to load for it.
    const CharacterType character = ParseEnum<CharacterType>(_gameData->id()).value_or(CharacterType::None);
    const auto* references = _data->GetAssetReferences(character);
    if (!references) return Fail(fmt::format("[StateLoad] No character has a house named {}", _gameData->id()));

    Log::Info("[StateLoad] Loading Scene Assets: {} | {}", EnumName(character), EnumName(references->character));
    Load(references->characterTemplateAssetReference, &StateLoad::HandleCharacterTemplateLoaded);
    Load(references->characterInfoAssetReference, &StateLoad::HandleCharacterInfoLoaded);
    Load(references->iconAssetReference, &StateLoad::HandleIconLoaded);
    Load(references->doorAssetReference, &StateLoad::HandleDoorLoaded);
    Load(references->windowAssetReference, &StateLoad::HandleWindowLoaded);
}

void StateLoad::HandleCharacterTemplateLoaded(const LoadHandle& handle) {
    _data->characterTemplate = handle.Result<Template>();
    if (!_data->characterTemplate) return Fail("[StateLoad] Character Prefab failed to load!");
    Log::Info("[StateLoad] Character Prefab has Loaded: {}", _data->characterTemplate->_address);
    Continue();
}

void StateLoad::HandleCharacterInfoLoaded(const LoadHandle& handle) {
    _data->characterInfo = handle.Result<CharacterInfoData>();
    if (!_data->characterInfo) return Fail("[StateLoad] Character Info failed to load!");
    Log::Info("[StateLoad] Character Info has Loaded: {}", _data->characterInfo->_address);
    Continue();
}

void StateLoad::HandleIconLoaded(const LoadHandle& handle) {
    _data->icon = handle.Result<Sprite>();
    if (!_data->icon) return Fail("[StateLoad] Icon failed to load!");
    Continue();
}

void StateLoad::HandleDoorLoaded(const LoadHandle& handle) {
    _data->door = handle.Result<Sprite>();
    if (!_data->door) return Fail("[StateLoad] Door failed to load!");
    Log::Info("[StateLoad] Door has Loaded!");
    Continue();
}

void StateLoad::HandleWindowLoaded(const LoadHandle& handle) {
    _data->window = handle.Result<Sprite>();
    if (!_data->window) return Fail("[StateLoad] Window failed to load!");
    Log::Info("[StateLoad] Window has Loaded!");
    Continue();
}

void StateLoad::Continue() {
    // Calls that come too early are dropped, not remembered; the handler of the last asset to
    // arrive makes the one that passes. The game data is handed over before the base class moves
    // on, so that the next state can read it.
    if (!_gameData || !_data->assetsHaveLoaded()) return;
    _data->SetGameData(_gameData);
    StateBase::Continue();
}

}  // namespace TL::World::GameDressingUp
