#pragma once

#include "app/core/Data/ActivityData.h"
#include "app/core/UI/GeneralUIButton.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/scene/StateMachine.h"
#include "engine/ui/Text.h"

namespace TL::World::Grownups {

/// Runs the grown-ups' area, through the state machine on its own object.
class GrownupsLogic final : public Component {
public:
    ActivityData* _activityData = nullptr;
    Ref<Text> _versionText;
    Ref<GeneralUIButton> _homeButton;
    Ref<Object> _stateConfirmReset;
    Ref<Object> _stateConfirmUnlock;
    Ref<Object> _stateConfirmRelease;
    /// Tells the grown-up that a reset could not be saved.
    Ref<Object> _stateResetFailed;
    GameEvent_Void* _eventSceneReady = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voGrownups;
    AudioConfigAssetReference _musicAssetReference;

    void GotoStateMenu() { m_stateMachine->ChangeState("StateMenu"); }
    void GotoStateConfirmReset() { m_stateMachine->ChangeState(_stateConfirmReset); }
    void GotoStateConfirmUnlock() { m_stateMachine->ChangeState(_stateConfirmUnlock); }
    void GotoStateConfirmRelease() { m_stateMachine->ChangeState(_stateConfirmRelease); }
    void GotoStateResetFailed() { m_stateMachine->ChangeState(_stateResetFailed); }

    /// Leaving is up to the button's scene loader.
    void UE_Home() { _homeButton->Hide(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void UpdateVersionText();
    void PlayVOGrownUps() const { _audioBus->DispatchPlay(_voGrownups, 0.5f); }
    void PlayMusic() const { _audioBus->DispatchPlay(_musicAssetReference); }

    Ref<StateMachine> m_stateMachine;
};

}  // namespace TL::World::Grownups
