/*
 * Decides which character was tapped, then either reports the tap or plays the undo prompt. The
 * choice is remembered so that a later OnTouchVat moves the right character.
 */
#include "app/content/Game-ColourMixing/Controls/ColourMixing_BlackAndWhiteController.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_BlackAndWhiteController::OnPointerDown(const PointerEvent& event) {
    if (!_interactionIsEnabled->Value()) return;
    const Object* pressed = App().Pointers().ObjectAt(event.touch.position);
    const bool isBlack = pressed && pressed->_name.find(BLACK) != std::string::npos;
    _clickedCharacter = isBlack ? CharacterType::Black : CharacterType::White;

    if (isBlack ? _blackIsDisabled : _whiteIsDisabled) {
        _audioBus->DispatchPlay(_voUndoPrompt);
        return;
    }
    // Switched off before the event is raised, so a listener that turns it on again is not
    // overruled.
    _interactionIsEnabled->SetValue(false);
    _characterClickedEvent->Raise(std::string(isBlack ? BLACK : WHITE));
}

void ColourMixing_BlackAndWhiteController::OnTouchVat() {
    // Before the first tap the value is None, and neither character moves.
    if (_clickedCharacter == CharacterType::White) {
        _characterWhite->PlayTouch(CharacterMoveDirection::Left, CharacterTouchHeight::High);
    } else if (_clickedCharacter == CharacterType::Black) {
        _characterBlack->PlayTouch(CharacterMoveDirection::Right, CharacterTouchHeight::High);
    }
}

}  // namespace TL::World::Game::ColourMixing
