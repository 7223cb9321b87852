/*
 * Swaps the paint and ink vat sets: the active one sinks in 1 second, and the other starts to rise
 * after 2 and takes 2 more.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_ChangeMode.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_State_ChangeMode::OnEnable() {
    _hideColourOptionsPanelEvent->Raise();
    // From here on the driver's vats and mode are those of the new set, so the old one is
    // reachable only through this reference.
    Object& oldVats = UseVats(*_logic, !_logic->IsCYMMode());
    PlayOnShotAudio(_sfxSwapVats);
    TweenMoveY(oldVats, VAT_HIDDEN_YPOSITION, 1).SetEase(Ease::InCubic);
    TweenMoveY(_logic->Vats(), VAT_SHOWN_YPOSITION, 2)
        .SetDelay(2)
        .SetEase(Ease::OutCubic)
        .OnComplete({*this, &ColourMixing_State_ChangeMode::OnVatsChanged});
}

void ColourMixing_State_ChangeMode::OnVatsChanged() {
    PlayOnShotAudio(_sfxDing);
    (_logic->IsCYMMode() ? _rybVats : _cymVats)->SetActive(false);
    GoToNextState();
}

}  // namespace TL::World::Game::ColourMixing
