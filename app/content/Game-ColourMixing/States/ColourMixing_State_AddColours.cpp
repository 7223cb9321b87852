/*
 * Lets the player fill the two side vats and start the mix. A clicked colour goes to the vat that
 * FindVatToFill picks, with interaction off until OnVatFilled turns it on again and speaks the
 * next prompt. The mix button leads to the next state once both vats are filled.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_AddColours.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_State_AddColours::OnEnable() {
    PlayOnShotAudio(_voIntro, {*this, &ColourMixing_State_AddColours::IntroVOComplete});
    _rybColours->SetActive(!_logic->IsCYMMode());
    _cymColours->SetActive(_logic->IsCYMMode());
    ShowColourOptionsPanel(_logic->IsCYMMode(), _logic->GameData().CYMEnabled());
}

void ColourMixing_State_AddColours::ShowColourOptionsPanel(bool isCYMMode, bool isCYMEnabled) {
    _colourOptionsPanel->OnShowColourOptionsPanel(isCYMMode, isCYMEnabled);
}

Routine ColourMixing_State_AddColours::PromptAfterIntro() {
    while (!_introVOComplete) co_await NextFrame();
    PlayOnShotAudio(_logic->IsCYMMode() ? _voPickInkColour : _voPickPaintColour);
    // Comes right after the prompt starts, not after it ends, so the player can act while it is
    // still speaking.
    _interactionIsEnabled->SetValue(true);
}

void ColourMixing_State_AddColours::OnVatSelected(const std::string& selectedVat) {
    PlayOnShotAudio(_sfxVatSelected);
    _highlightVatEvent->Raise(selectedVat);
}

void ColourMixing_State_AddColours::OnColourOptionClicked(const std::string& colourName) {
    const ColourMixingColour colour = LookUpColour(_logic->NamesAndCodes(), colourName);
    ColourMixingVat_Side& vat = FindVatToFill();
    // A vat that does not change says nothing, and so nothing would turn the switch on again.
    if (colour.ColourName == vat.VatColour().ColourName) return;

    // Must come before FillVat, because the fill ends in OnVatFilled, which switches interaction
    // on again.
    _interactionIsEnabled->SetValue(false);
    _disableColourOptionEvent->Raise(colourName);
    vat.FillVat(colour);
    PlayOnShotAudio(_sfxVatFill);
}

// A selected vat wins, even if it is already full, so it can be recoloured. Next comes the first
// empty one. With both full and none selected, the first vat is refilled.
ColourMixingVat_Side& ColourMixing_State_AddColours::FindVatToFill() const {
    const SideVatPair& vats = _logic->SideVats();
    for (const auto& vat : vats) {
        if (vat->IsSelected()) return *vat;
    }
    for (const auto& vat : vats) {
        if (!vat->IsFilled()) return *vat;
    }
    return *vats[0];
}

bool ColourMixing_State_AddColours::BothVatsFilled() const {
    return std::ranges::all_of(_logic->SideVats(), &ColourMixingVat_Side::IsFilled);
}

void ColourMixing_State_AddColours::OnVatFilled(const std::string& colourName) {
    Log::Info("[{}] Vat was filled with {}", Name(), colourName);
    _interactionIsEnabled->SetValue(true);
    const bool inks = _logic->IsCYMMode();
    if (BothVatsFilled()) {
        PulseMixButton();
        PlayOnShotAudio(inks ? _voUseYourInksToMix : _voUseYourPaintsToMix);
    } else if (std::ranges::any_of(_logic->SideVats(), &ColourMixingVat_Side::IsSelected)) {
        // A vat is still selected here, so another colour would go into the same one; the player
        // is asked to tap the other vat first.
        PlayOnShotAudio(_voTapOtherVat);
    } else {
        PlayOnShotAudio(inks ? _voPickAnotherInkColour : _voPickAnotherPaintColour);
    }
}

void ColourMixing_State_AddColours::PulseMixButton() const {
    Object& button = _logic->MixButton();
    // Recolouring a full vat comes through here again, and the endless pulse must not be started
    // twice.
    if (!IsTweening(button)) TweenScale(button, _pulseSize, 0.75f).SetEase(Ease::InOutSine).PingPong();
}

void ColourMixing_State_AddColours::OnMixButtonClicked() {
    if (!BothVatsFilled()) {
        Log::Info("[{}] You need two colours before you can mix", Name());
        return;
    }
    _interactionIsEnabled->SetValue(false);
    FadeVoice(_voGroup, 0.5f);
    PlayOnShotAudio(_sfxMixButton);
    // No enumerator can be spelt like this, so it names neither vat.
    _highlightVatEvent->Raise("N/A");
    _hideColourOptionsPanelEvent->Raise();
    GoToNextState();
}

void ColourMixing_State_AddColours::OnSwapMode() {
    _interactionIsEnabled->SetValue(false);
    GoToSwapModeState();
}

}  // namespace TL::World::Game::ColourMixing
