/*
 * Brings a side vat's lever in and out in answer to events, and raises the pull event when it is
 * pressed. Show and Hide keep the collider, the hidden flag and the slide in step. The wiggle loop
 * reads those flags at every turn.
 */
#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Lever.h"

namespace TL::World::Game::ColourMixing {

void ColourMixingVat_Lever::OnShowLevers(bool show) {
    if (!show || !_vat->IsFilled()) return Hide();
    Show();
    StartRoutine(WiggleTimer());
}

void ColourMixingVat_Lever::OnShowLever(const std::string& vatName) {
    if (vatName != EnumName(_vat->VatName())) return;
    if (_vat->IsFilled()) return Show();
    _interactionIsEnabled->SetValue(true);
}

void ColourMixingVat_Lever::OnHideLever(const std::string& vatName) {
    if (vatName != EnumName(_vat->VatName())) return;
    Hide();
    _interactionIsEnabled->SetValue(true);
}

void ColourMixingVat_Lever::Show() {
    _animator->ShowLever(*_box, *_stick, _vat->VatName());
    _isHidden = false;
    _collider->SetEnabled(true);
    _wiggle = true;
}

void ColourMixingVat_Lever::Hide() {
    // Presses stop before the slide in begins, so a lever on its way in cannot be pulled.
    _collider->SetEnabled(false);
    _isHidden = true;
    _animator->HideLever(*_box, *_stick, _vat->VatName());
}

void ColourMixingVat_Lever::OnPointerDown(const PointerEvent&) {
    if (!_isHidden && _vat->IsFilled()) _leverPulledEvent->Raise(NameOf(_vat->VatName()));
}

void ColourMixingVat_Lever::PlayPullDownAnimation() {
    _animator->PullDown(*_stick);
    StartRoutine(PauseWiggle());
}

Routine ColourMixingVat_Lever::WiggleTimer() {
    while (true) {
        co_await Seconds(WIGGLE_WAIT_TIME);
        // The conditions are read after the wait, so a lever hidden or paused meanwhile skips this
        // turn and the loop goes on.
        if (_interactionIsEnabled->Value() && !_isHidden && _wiggle) _animator->Wiggle(*_stick);
    }
}

Routine ColourMixingVat_Lever::PauseWiggle() {
    _wiggle = false;
    co_await Seconds(2.5f);
    _wiggle = true;
}

}  // namespace TL::World::Game::ColourMixing
