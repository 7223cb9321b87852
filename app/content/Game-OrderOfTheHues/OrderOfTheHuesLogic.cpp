/*
 * Fetches the activity's record, checks it, hands it to the shared data and tells the scene it is
 * ready. The game itself starts only when the loading overlay has lifted. After that the handler
 * here just follows: each state the data announces becomes a switch of the state machine to the
 * object of that name.
 */
#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesLogic.h"

#include <utility>

#include "app/core/Data/ActivityFrame.h"

namespace TL::World::GameOrderOfTheHues {

void OrderOfTheHuesLogic::UE_TransitionAnimationComplete() {
    // The flag is cleared as it is read, and is set only once a sound record has arrived, so a
    // lift before that starts nothing.
    if (std::exchange(_awaitsStart, false)) StartGame();
}

void OrderOfTheHuesLogic::OnEnable() {
    _data->Event_StateChage.Bind(*this, &OrderOfTheHuesLogic::HandleStateChange);
}

void OrderOfTheHuesLogic::OnDisable() {
    _data->Event_StateChage.Unbind(*this);
}

void OrderOfTheHuesLogic::OnDestroy() {
    _activeConfig.ReleaseAsset();
    _activeConfig = {};
}

AssetReferenceDataConfigActivity OrderOfTheHuesLogic::GetConfig() const {
    return ActiveConfigFor(*_activityData, ContentType::GameOrderOfHue);
}

void OrderOfTheHuesLogic::Load() {
    _activeConfig = GetConfig();
    if (!_activeConfig.IsValid()) {
        Log::Error("[StateLoad] Data Config has not been found!");
        return GiveUpScene();
    }
    LoadActivityRecord<DataConfigGameOrderOfHue>(_activeConfig, *this, &OrderOfTheHuesLogic::HandleConfigLoaded);
}

void OrderOfTheHuesLogic::HandleConfigLoaded(const std::shared_ptr<DataConfigGameOrderOfHue>& record) {
    if (!record) {
        Log::Error("[OrderOfTheHuesLogic] Game Config failed to load!");
        return GiveUpScene();
    }
    if (const std::string fault = OrderOfTheHuesData::FindFault(*record); !fault.empty()) {
        Log::Error("[OrderOfTheHuesLogic] records/{}.json: {}", _activeConfig.Address(), fault);
        return GiveUpScene();
    }
    Log::Info("[OrderOfTheHuesLogic] Game Config has Loaded!");
    _data->SetGameData(*record);
    RecordActivityScene(*_activityData, *record);
    // Set before the event is raised, since a listener may lift the overlay and call back at once.
    _awaitsStart = true;
    _eventSceneReady->Raise();
}

void OrderOfTheHuesLogic::PlayMusic() {
    _audioBus->DispatchPlay(_musicAssetReference);
}

void OrderOfTheHuesLogic::StartGame() {
    _data->SetState(State::Intro);
}

void OrderOfTheHuesLogic::HandleStateChange(State state) {
    // The name must be one that the scene gave to AddState.
    if (!_stateMachine) _stateMachine = GetObject().Get<StateMachine>();
    _stateMachine->ChangeState(StateObjectName(state));
}

}  // namespace TL::World::GameOrderOfTheHues
