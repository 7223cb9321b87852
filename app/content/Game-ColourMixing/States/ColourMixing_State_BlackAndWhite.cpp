/*
 * Lets the child darken or lighten the centre mix by tapping a character, and take that step back
 * with undo. Both routes compute _result in PrepareMix and play the same animation; the centre vat
 * changes only in OnColourMagicComplete. That method compares the result with _baseColour to
 * choose between offering the characters and offering undo. The tick sends the characters out, and
 * their exit moves the game on.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_State_BlackAndWhite.h"

namespace TL::World::Game::ColourMixing {

namespace {

/// From the tap until the character has touched the vat.
constexpr float TouchTime = 0.85f;

}  // namespace

void ColourMixing_State_BlackAndWhite::OnEnable() {
    // With the step switched off in the game data, the state passes straight on before it moves
    // the camera or raises an event.
    if (!_logic->GameData().BlackAndWhiteEnabled()) return GoToNextState();
    _baseColour = _logic->CentreVat().VatColour();
    MoveCamera(CAMERA_INTRO_END_YPOSITION, CAMERA_INTRO_END_SIZE, CAMERA_INTRO_MOVE_TIMING,
               {*this, &ColourMixing_State_BlackAndWhite::BringCharactersIn});
}

void ColourMixing_State_BlackAndWhite::BringCharactersIn() {
    PlayOnShotAudio(_sfxCharactersEnter, {}, 0.5f);
    _playCharactersEnterEvent->Raise();
}

void ColourMixing_State_BlackAndWhite::OnCharactersEntered() {
    PlayMultipleAudio(_voTapTheCharacters);
    _skipStateButton->Show();
    _interactionIsEnabled->SetValue(true);
}

void ColourMixing_State_BlackAndWhite::OnCharacterClicked(const std::string& characterName) {
    using enum ColourMixingColourName;
    const bool isBlack = characterName == EnumName(Black);
    _clickedColour = isBlack ? Black : White;
    // Undo adds the opposite colour to the mix and does not restore a stored one, so it relies on
    // the lookup leading back to the base.
    _undoColour = isBlack ? White : Black;
    PrepareMix(_clickedColour);
    _touchVatEvent->Raise();
    CallAfter(TouchTime, &ColourMixing_State_BlackAndWhite::PlayColourMagic);
}

void ColourMixing_State_BlackAndWhite::OnUndoClicked() {
    if (!_interactionIsEnabled->Value()) return;
    _interactionIsEnabled->SetValue(false);
    PrepareMix(_undoColour);
    PlayColourMagic();
}

void ColourMixing_State_BlackAndWhite::PrepareMix(ColourMixingColourName added) {
    // The lookup starts from what the centre vat holds now, so this must run before
    // OnColourMagicComplete overwrites it.
    _result = _logic->GetMixingResult(_logic->CentreVat().VatColour().ColourName, added);
    _logic->ColourMagicColour()._color = _result.Colour;
}

void ColourMixing_State_BlackAndWhite::PlayColourMagic() {
    _playColourMagicAnimationEvent->Raise();
    PlayOnShotAudio(_sfxColourMagic);
}

void ColourMixing_State_BlackAndWhite::OnColourMagicComplete() {
    _logic->CentreVat().UpdateVat(_result);
    // This is reached after an undo, and also when the lookup gives a tapped character's mix the
    // base colour again. In both cases there is nothing to undo.
    if (_result.ColourName == _baseColour.ColourName) {
        PlayOnShotAudio(_voWellDone);
        _enableCharactersEvent->Raise();
        _undoButton->Hide();
    } else {
        _disableCharactersEvent->Raise();
        PlayOnShotAudio(_voWellDone, {*this, [this] { PlayOnShotAudio(_voUndoPrompt); }});
        _undoButton->Show();
    }
    _interactionIsEnabled->SetValue(true);
}

void ColourMixing_State_BlackAndWhite::OnSkipState() {
    if (!_interactionIsEnabled->Value()) return;
    _interactionIsEnabled->SetValue(false);
    // Pending steps go before the fade, or the end of the well-done line could still start the
    // undo prompt.
    DropPendingSteps();
    FadeVoice(_voGroup, 0.5f);
    _undoButton->Hide();
    _skipStateButton->Hide();
    _playCharactersExitEvent->Raise();
    PlayOnShotAudio(_sfxCharactersExit, {}, 1);
}

}  // namespace TL::World::Game::ColourMixing
