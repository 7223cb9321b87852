#pragma once

#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesData.h"
#include "app/core/Data/ActivityData.h"
#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::GameOrderOfTheHues {

/// Loads the game's record, and keeps the state machine in the state that the data names.
class OrderOfTheHuesLogic final : public Component {
public:
    OrderOfTheHuesData* _data = nullptr;
    ActivityData* _activityData = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _musicAssetReference;
    GameEvent_Void* _eventSceneReady = nullptr;
    /// Taken from the same object when not set.
    Ref<StateMachine> _stateMachine;

    /// Starts the game, the first time only: the overlay also lifts after a failed attempt to leave.
    void UE_TransitionAnimationComplete();

protected:
    void OnCreate() override { Load(); }
    void OnEnable() override;
    void OnStart() override { PlayMusic(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    AssetReferenceDataConfigActivity GetConfig() const;
    void Load();
    void HandleConfigLoaded(const std::shared_ptr<DataConfigGameOrderOfHue>& record);
    void PlayMusic();
    void StartGame();
    void HandleStateChange(State state);

    AssetReferenceDataConfigActivity _activeConfig;
    bool _awaitsStart = false;
};

}  // namespace TL::World::GameOrderOfTheHues
