/*
 * Connects the menu's controls to the audio bus and to the state logic. The toggles write their
 * value straight to the bus, while reset, unlock and release only move to a confirming state, so
 * nothing is changed from here.
 */
#pragma once

#include "app/content/GrownUps/GrownupsLogic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIWindow.h"

namespace TL::World::Grownups {

/// The menu. Its window opens the first time, and then stays behind the other states' panels.
class GrownupsStateMenu final : public Component {
public:
    Ref<GrownupsLogic> _logic;
    Ref<Toggle> _toggleMusic;
    Ref<Toggle> _toggleSFX;
    AudioBus* _audioBus = nullptr;
    Ref<UIWindow> _window;

    void UE_ToggleMusic() { _audioBus->DispatchSetMuteState(AudioGroup::MUSIC, _toggleMusic->IsOn()); }
    void UE_ToggleSFX() { _audioBus->DispatchSetMuteState(AudioGroup::SFX, _toggleSFX->IsOn()); }
    void UE_ResetData() { ContinueToResetConfirm(); }
    void UE_UnlockAllCharacters() { _logic->GotoStateConfirmUnlock(); }
    void UE_ReleaseAllCharacters() { _logic->GotoStateConfirmRelease(); }
    void ContinueToResetConfirm() { _logic->GotoStateConfirmReset(); }

protected:
    void OnEnable() override;

private:
    // The bool goes through unchanged in both directions, here and in UE_ToggleMusic, so inverting
    // one side means inverting the other as well.
    void HandleGetMusicMuteState(bool isOn) { _toggleMusic->SetIsOn(isOn); }
    void HandleGetSfxMuteState(bool isOn) { _toggleSFX->SetIsOn(isOn); }
};

}  // namespace TL::World::Grownups
