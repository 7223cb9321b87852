/*
 * Moves the hub from state to state as events arrive. The scene's builder fills in the references
 * and connects the handlers to their channels; after that each switch is one call to the state
 * machine. The state references must be set before the first event, since the handlers pass them
 * on unchecked.
 */
#pragma once

#include "app/content/Pathway/Data/PathwayData.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::Pathway {

/// Chooses the hub's state.
class PathwayManager final : public Component {
public:
    Ref<StateMachine> _stateMachine;
    // This one and the next three are the candidates that EntryState chooses from.
    Ref<Object> _stateNew;
    Ref<Object> _stateExisting;
    Ref<Object> _stateReturnFromActivity;
    Ref<Object> _stateReturnFromDressingUp;
    // From here on, the states are entered through the E_ handlers below.
    Ref<Object> _stateUserControl;
    Ref<Object> _stateVideoPlayer;
    Ref<Object> _stateLoadGame;
    Ref<Object> _stateLoadHubScene;
    AssetReference _sceneTitleAssetReference;
    AssetReference _sceneArchiveMenuAssetReference;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _musicAssetReference;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    ActivityData* _activityData = nullptr;
    PathwayData* _pathwayData = nullptr;

    /// Enters the state that suits where the child came from, and starts the music.
    void OnSetupComplete();
    // Also bound to the video popover's closing, which brings the music back after a video.
    void PlayMusic() { _audioBus->DispatchPlay(_musicAssetReference); }
    void OnPathwayUnlocked() { _stateMachine->ChangeState(_stateNew); }

    void E_SwitchToUserControl() { _stateMachine->ChangeState(_stateUserControl); }
    void E_SwitchToLoadVideo() { _stateMachine->ChangeState(_stateVideoPlayer); }
    void E_SwitchToLoadGame() { _stateMachine->ChangeState(_stateLoadGame); }
    void E_SwitchToLoadHubScene() { _stateMachine->ChangeState(_stateLoadHubScene); }

    void UE_LoadTitleScene() { _eventSceneLoad->Raise(_sceneTitleAssetReference, true, false, true); }
    void UE_LoadArchiveMenuScene() { _eventSceneLoad->Raise(_sceneArchiveMenuAssetReference, true, false, true); }

private:
    Ref<Object> EntryState() const;
};

}  // namespace TL::World::Pathway
