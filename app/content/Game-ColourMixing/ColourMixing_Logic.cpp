/*
 * Starts the game and serves its states. OnCreate picks a record and loads it; HandleConfigLoaded
 * stores the result and enters the first state, or falls back to the debug record. After that the
 * states use it for mixing, for the vats in use and for changing state.
 */
#include "app/content/Game-ColourMixing/ColourMixing_Logic.h"

#include "app/core/Data/ActivityFrame.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_Logic::OnCreate() {
    _interactionIsEnabled->SetValue(false);
    Load(GetConfig());
}

void ColourMixing_Logic::OnDestroy() {
    _activityConfig.ReleaseAsset();
    // The game data is shared and can outlive the scene, so the record is dropped here.
    _gameData->SetDataConfig(nullptr);
}

void ColourMixing_Logic::Load(const AssetReferenceDataConfigActivity& config) {
    // Stored before loading because HandleConfigLoaded compares it with the debug record.
    _activityConfig = config;
    LoadActivityRecord<DataConfigGameColourMixing>(_activityConfig, *this, &ColourMixing_Logic::HandleConfigLoaded);
}

AssetReferenceDataConfigActivity ColourMixing_Logic::GetConfig() const {
    auto active = ActiveConfigFor(*_activityData, ContentType::GameColourMixing);
    if (active.IsValid()) return active;
    Log::Info("[{}] Data Config has not been found!", Name());
    return _debugConfig;
}

void ColourMixing_Logic::HandleConfigLoaded(std::shared_ptr<DataConfigGameColourMixing> record) {
    if (!record) {
        Log::Error("[{}] Game Config failed to load!", Name());
        // Prevents an endless retry: a failed record leads to the debug one, and if that fails too
        // the scene is given up.
        return _activityConfig == _debugConfig ? GiveUpScene() : Load(_debugConfig);
    }
    Log::Info("[{}] Game Config has Loaded!", Name());
    RecordActivityScene(*_activityData, *record);
    // Moved only after its last use above, and before the first state starts, which can then read
    // the items.
    _gameData->SetDataConfig(std::move(record));
    GoToPickItem();
}

ColourMixingColour ColourMixing_Logic::GetMixingResult(ColourMixingColourName colour01,
                                                       ColourMixingColourName colour02) const {
    // A pair outside the matrix becomes NoResult, which is then looked up in the table like any
    // other name.
    return LookUpColour(NamesAndCodes(), LookUpMix(MixMatrix(), colour01, colour02));
}

void ColourMixing_Logic::ChangeVats(bool isCYMMode, Ref<Object> vats, const SideVatPair& sideVats,
                                    Ref<ColourMixingVat_Centre> centreVat, const LeverPair& levers,
                                    Ref<Object> mixButton) {
    _isCYMMode = isCYMMode;
    _vats = vats;
    _sideVats = sideVats;
    _centreVat = centreVat;
    _levers = levers;
    _mixButton = mixButton;
}

Engine::Camera& ColourMixing_Logic::Camera() {
    if (!_camera) _camera = Engine::Camera::Main();
    return *_camera;
}

}  // namespace TL::World::Game::ColourMixing
