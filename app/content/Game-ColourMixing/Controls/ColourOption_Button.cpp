/*
 * Ties a button to one colour by name: a message with that name switches it on or off, other names
 * are ignored, and a click while it is on plays a sound and raises the name for listeners.
 */
#include "app/content/Game-ColourMixing/Controls/ColourOption_Button.h"

namespace TL::World::Game::ColourMixing {

void ColourOption_Button::OnDisableColourOptionButton(const std::string& colourName) {
    if (colourName == EnumName(_colourName)) _isEnabled = false;
}

void ColourOption_Button::OnEnableColourOptionButton(const std::string& colourName) {
    if (colourName == EnumName(_colourName)) _isEnabled = true;
}

void ColourOption_Button::ButtonClicked() {
    if (!_isEnabled) {
        Log::Info("[{}] You've already added {}, try another colour", Name(), EnumName(_colourName));
        return;
    }
    _audioBus->DispatchPlay(_sfxClicked);
    _colourOptionClickedEvent->Raise(NameOf(_colourName));
}

}  // namespace TL::World::Game::ColourMixing
