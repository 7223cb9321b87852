#pragma once

#include <vector>

#include "app/content/GrownUps/GrownupsLogic.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIWindow.h"

namespace TL::World::Grownups {

/// A state that pops a panel in over the menu.
class GrownupsStateBase : public Component {
public:
    Ref<GrownupsLogic> _logic;
    Ref<Object> _panel;
    std::vector<Ref<GeneralUIButton>> _buttons;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxOpen;
    AudioConfigAssetReference _sfxClose;

    virtual void Hide() { DoHide(0.1f); }

protected:
    /// From the start of the panel's exit to the menu state.
    static constexpr float ReturnDelay = 0.3f;

    void OnEnable() override;
    void OnDisable() override;

    virtual void ForceHide();
    virtual void DoShow();
    virtual void DoHide(float delay);
    virtual void HandleHideComplete() { _panel->SetActive(false); }

private:
    bool _showing = false;
};

/// A question with a yes and a no, or a message with a button that returns to the menu.
class GrownupsStateConfirm final : public GrownupsStateBase {
public:
    /// None plays nothing.
    AudioConfigAssetReference _voConfirmReset;
    ProfileData* _profileData = nullptr;
    Ref<UIWindow> _modalPopup;

    /// Resets the profile, or says that it could not be done. A confirmation of something else binds its own action
    /// and `ReturnToMenu`.
    void UE_Yes();
    void UE_No() { ReturnToMenu(); }
    /// Whether the profile was reset.
    bool ClearData() { return _profileData->Clear(); }
    void ReturnToMenu();

protected:
    void OnEnable() override { DoShow(); }
    void OnDisable() override {}

    void ForceHide() override { _modalPopup->TurnOff(); }
    void DoShow() override;
    void DoHide(float) override { _modalPopup->TurnOff(); }
    void HandleHideComplete() override {}

private:
    void ContinueToMenu();
    void ContinueToFailure();
};

/// A page of information, over a darkening overlay.
class GrownupsStateGeneralPopover final : public GrownupsStateBase {
public:
    Ref<CanvasGroup> _overlay;

    void UE_Close() { ReturnToMenu(); }

protected:
    void ForceHide() override;
    void DoShow() override;
    void DoHide(float delay) override;
    void HandleHideComplete() override;

private:
    void ReturnToMenu();
    void ContinueToMenu() { _logic->GotoStateMenu(); }
    void HideOverlay();
};

}  // namespace TL::World::Grownups
