/*
 * Animates the panels that open over the menu and takes the reader back to it. OnEnable shows the
 * panel; a close or an answer starts the exit and schedules the next state ReturnDelay later, so
 * that the exit is seen first. The popover adds a fading overlay to the base's scaling panel,
 * while the confirmation replaces the panel with a modal window and an optional voice line.
 */
#include "app/content/GrownUps/GrownupsPanelStates.h"

#include "engine/animation/Tween.h"

namespace TL::World::Grownups {

void GrownupsStateBase::OnEnable() {
    for (const auto& button : _buttons) button->Enable();
    // _showing stays true until DoHide, so being enabled again while open doesn't restart the
    // entrance.
    if (std::exchange(_showing, true)) return;
    ForceHide();
    DoShow();
}

void GrownupsStateBase::OnDisable() {
    for (const auto& button : _buttons) {
        if (button) button->Disable();
    }
}

void GrownupsStateBase::ForceHide() {
    _panel->SetActive(false);
    _panel->_scale = {0, 0};
}

void GrownupsStateBase::DoShow() {
    _audioBus->DispatchPlay(_sfxOpen);
    _panel->SetActive(true);
    CancelTweens(*_panel);
    TweenScale(*_panel, 1.f, 0.35f).SetDelay(0.1f).SetEase(Ease::OutBack);
}

void GrownupsStateBase::DoHide(float delay) {
    _showing = false;
    _audioBus->DispatchPlay(_sfxClose);
    CancelTweens(*_panel);
    // With no delay this ends at 0.25, before ReturnDelay at 0.3 changes the state.
    TweenScale(*_panel, 0.f, 0.25f)
        .SetDelay(delay)
        .SetEase(Ease::InSine)
        .OnComplete({*this, &GrownupsStateBase::HandleHideComplete});
}

// --- Confirmations

void GrownupsStateConfirm::DoShow() {
    _modalPopup->TurnOn();
    if (_voConfirmReset.IsValid()) _audioBus->DispatchPlay(_voConfirmReset);
}

void GrownupsStateConfirm::UE_Yes() {
    // A failed clear takes the same exit but leads to the failure message, so the grown-up isn't
    // returned to the menu as if the data had gone.
    if (ClearData()) return ReturnToMenu();
    DoHide(0);
    CallAfter(ReturnDelay, &GrownupsStateConfirm::ContinueToFailure);
}

void GrownupsStateConfirm::ReturnToMenu() {
    DoHide(0);
    CallAfter(ReturnDelay, &GrownupsStateConfirm::ContinueToMenu);
}

void GrownupsStateConfirm::ContinueToMenu() {
    _audioBus->DispatchStopAll(AudioGroup::VO);
    _logic->GotoStateMenu();
}

void GrownupsStateConfirm::ContinueToFailure() {
    _audioBus->DispatchStopAll(AudioGroup::VO);
    _logic->GotoStateResetFailed();
}

// --- Pages

void GrownupsStateGeneralPopover::ForceHide() {
    GrownupsStateBase::ForceHide();
    HideOverlay();
}

void GrownupsStateGeneralPopover::DoShow() {
    GrownupsStateBase::DoShow();
    _overlay->GetObject().SetActive(true);
    TweenAlpha(*_overlay, 1, 0.25f).SetEase(Ease::InOutSine);
}

void GrownupsStateGeneralPopover::DoHide(float delay) {
    GrownupsStateBase::DoHide(delay);
    TweenAlpha(*_overlay, 0, 0.25f).SetDelay(delay + 0.1f).SetEase(Ease::InOutSine);
}

void GrownupsStateGeneralPopover::HandleHideComplete() {
    GrownupsStateBase::HandleHideComplete();
    HideOverlay();
}

void GrownupsStateGeneralPopover::HideOverlay() {
    // A fade still running would change the alpha again after it is set to 0.
    CancelTweens(_overlay->GetObject());
    _overlay->GetObject().SetActive(false);
    _overlay->_alpha = 0;
}

void GrownupsStateGeneralPopover::ReturnToMenu() {
    DoHide(0);
    CallAfter(ReturnDelay, &GrownupsStateGeneralPopover::ContinueToMenu);
}

}  // namespace TL::World::Grownups
