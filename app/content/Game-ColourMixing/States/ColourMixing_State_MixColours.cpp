/*
 * Mixes the two side colours as soon as the state begins, while the camera move and the animation
 * are still running. The end of the animation leads through the closing voice line to the next
 * state.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_MixColours.h"

namespace TL::World::Game::ColourMixing {

namespace {

// Taken from a full vat of 100, this leaves 50, enough for two later pours of 25.
constexpr int AmountMixed = 50;

}  // namespace

void ColourMixing_State_MixColours::OnEnable() {
    MoveCamera(CAMERA_END_YPOSITION, CAMERA_END_SIZE, CAMERA_MOVE_TIMING);

    const ColourMixingColour left = _logic->SideVats()[0]->VatColour();
    const ColourMixingColour right = _logic->SideVats()[1]->VatColour();
    _result = _logic->GetMixingResult(left.ColourName, right.ColourName);
    // The order must match the slots of MixAnimationColours: four alternate left and right, and
    // the last two show the result.
    const std::array colours{left, right, left, right, _result, _result};
    for (std::size_t i = 0; i < colours.size(); ++i) _logic->MixAnimationColours()[i]->_color = colours[i].Colour;

    PlayMultipleAudio(_sfxMixing);
    _playMixAnimationEvent->Raise();
    _updateMixButtonColour01Event->Raise(NameOf(_result.ColourName));
    _updateMixButtonColour02Event->Raise(NameOf(_result.ColourName));
    for (const auto& vat : _logic->SideVats()) vat->UpdateFillAmount(AmountMixed);
    _logic->CentreVat().UpdateVat(_result);
}

void ColourMixing_State_MixColours::OnMixAnimationComplete() {
    PlayOnShotAudio(_sfxDing);
    PlayOnShotAudio(_voWellDone, {*this, &ColourMixing_State_MixColours::GoToNextState});
}

}  // namespace TL::World::Game::ColourMixing
