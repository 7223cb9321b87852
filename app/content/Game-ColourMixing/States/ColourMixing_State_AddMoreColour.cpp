/*
 * Lets the child shift the centre mix one pour at a time by pulling a side vat's lever. The camera
 * move brings the levers out, their reveal enables input and prompts, and a pull runs Pour. Once
 * the pour animation and a voice line are over, CheckVats picks the lever to show or hide, offers
 * the tick, or leaves when both side vats are empty. _result and _vatLeverPulled carry the last
 * pull through to that check.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_AddMoreColour.h"

namespace TL::World::Game::ColourMixing {

namespace {

// A side vat holding 50 gives two pours, 50 to 25 and 25 to 0, and at 0 it no longer counts as
// filled.
constexpr int AmountPoured = 25;

}  // namespace

void ColourMixing_State_AddMoreColour::OnEnable() {
    PlayOnShotAudio(_voAddMore);
    // This is a copy, so later updates of the centre vat do not change the colour that CheckVats
    // compares with.
    _baseColour = _logic->CentreVat().VatColour();
    MoveCamera(CAMERA_INTRO_END_YPOSITION, CAMERA_INTRO_END_SIZE, CAMERA_INTRO_MOVE_TIMING,
               {*this, [this] { _showLeversEvent->Raise(true); }});
}

void ColourMixing_State_AddMoreColour::OnLeversRevealed() {
    _interactionIsEnabled->SetValue(true);
    // Two levers come out in one frame, and a line asked for twice before it has loaded would be heard double.
    if (std::exchange(_promptedInFrame, App().FrameNumber()) == App().FrameNumber()) return;
    PlayOnShotAudio(_logic->IsCYMMode() ? _voPullForInk : _voPullForPaint,
                    {*this, &ColourMixing_State_AddMoreColour::HelpVOFinsihed});
}

void ColourMixing_State_AddMoreColour::OfferTick() {
    _tickOffered = true;
    PlayOnShotAudio(_voTapTheTick);
    _skipStateButton->Show();
}

void ColourMixing_State_AddMoreColour::OnLeverPulled(const std::string& vatName) {
    if (!_interactionIsEnabled->Value()) return;
    _interactionIsEnabled->SetValue(false);
    // The prompt ends with the fade, and must not offer the tick while the paint pours.
    DropPendingSteps();
    FadeVoice(_voGroup, 0.5f);
    // Any name but the left vat's counts as the right. CheckVats finds the opposite vat as 1 minus
    // this index.
    _vatLeverPulled = vatName == EnumName(ColourMixingVatName::LeftVat) ? 0 : 1;
    _logic->Levers()[_vatLeverPulled]->PlayPullDownAnimation();
    Pour(*_logic->SideVats()[_vatLeverPulled]);
}

void ColourMixing_State_AddMoreColour::Pour(ColourMixingVat_Side& vat) {
    const ColourMixingColour centre = _logic->CentreVat().VatColour();
    _result = _logic->GetMixingResult(vat.VatColour().ColourName, centre.ColourName);
    const std::array colours{centre, vat.VatColour(), centre, _result, _result};
    for (std::size_t i = 0; i < colours.size(); ++i) _logic->AddAMoreAnimationColours()[i]->_color = colours[i].Colour;

    PlayOnShotAudio(_sfxMixing);
    _playAddMoreAnimationEvent->Raise();
    _updateMixButtonColour01Event->Raise(NameOf(_result.ColourName));
    _updateMixButtonColour02Event->Raise(NameOf(_result.ColourName));
    vat.UpdateFillAmount(AmountPoured);
    _logic->CentreVat().UpdateVat(_result);
}

void ColourMixing_State_AddMoreColour::OnAddMoreAnimationComplete() {
    PlayOnShotAudio(_voMixComplete, {*this, &ColourMixing_State_AddMoreColour::CheckVats});
}

void ColourMixing_State_AddMoreColour::CheckVats() {
    const SideVatPair& vats = _logic->SideVats();
    if (std::ranges::none_of(vats, &ColourMixingVat_Side::IsFilled)) return Leave();
    const ColourMixingVat_Side& other = *vats[1 - _vatLeverPulled];
    // Back at the starting colour, the mix can go either way again. If the left lever was pulled
    // first and the right one restores the mix, _vatLeverPulled is 1, so vats[0], the left, gets
    // its lever back.
    if (_result.ColourName == _baseColour.ColourName) {
        _showLeverEvent->Raise(NameOf(other.VatName()));
        // A lever that comes out prompts again, and offers the tick after.
        if (other.IsFilled()) return;
    } else {
        _hideLeverEvent->Raise(NameOf(vats[_vatLeverPulled]->VatName()));
    }
    if (!_tickOffered) OfferTick();
}

void ColourMixing_State_AddMoreColour::OnSkipState() {
    if (!_interactionIsEnabled->Value()) return;
    _interactionIsEnabled->SetValue(false);
    FadeVoice(_voGroup, 0.5f);
    Leave();
}

void ColourMixing_State_AddMoreColour::Leave() {
    _skipStateButton->Hide();
    _showLeversEvent->Raise(false);
    GoToNextState();
}

}  // namespace TL::World::Game::ColourMixing
