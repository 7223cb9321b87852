/*
 * Keeps the button's press state and its animations in step. Show and Hide set whether presses
 * count, and subclasses override ButtonClicked for the action.
 */
#include "app/content/Game-ColourMixing/Controls/ColourMixing_GenericButton.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_GenericButton::Show() {
    _isDisabled = false;
    _animator->ShowAnimation(*_icon);
}

void ColourMixing_GenericButton::Hide() {
    _isDisabled = true;
    // Forgets a press in progress, so its release cannot animate the hidden icon.
    _isClicked = false;
    _animator->HideAnimation(*_icon);
}

// A hidden button takes no press, since the release would bring its picture back.
void ColourMixing_GenericButton::OnPointerDown(const PointerEvent&) {
    if (!_interactionIsEnabled->Value() || _isDisabled) return;
    _isClicked = true;
    _animator->ButtonDownAnimation(*_icon);
}

void ColourMixing_GenericButton::OnPointerUp(const PointerEvent&) {
    // Ignores the interaction switch on purpose of symmetry: an accepted press gets its release
    // animation, once, even if the switch went off meanwhile.
    if (std::exchange(_isClicked, false)) _animator->ButtonUpAnimation(*_icon);
}

void ColourMixing_GenericButton::OnPointerClick(const PointerEvent&) {
    if (_interactionIsEnabled->Value() && !_isDisabled) ButtonClicked();
}

void ColourMixing_GenericButton::ButtonClicked() {
    Log::Info("[{}] Button clicked", Name());
}

}  // namespace TL::World::Game::ColourMixing
