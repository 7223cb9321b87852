/*
 * Slides the random machine's lever out or in and turns a tap on it into a pull and a spin.
 */
#include "app/content/Game-ColourMixing/Machine/RandomMachine_Lever.h"

#include "app/content/Game-ColourMixing/Machine/RandomMachine_Controller.h"

namespace TL::World::Game::ColourMixing {

void RandomMachine_Lever::OnShowRandomMachineLever(bool show) {
    if (show) {
        SlideOut(*_box, *_stick, BOX_OUT_POSITION, {*this, [this] { _collider->SetEnabled(true); }});
    } else {
        // Taps stop before the lever starts to move in; on the way out they wait for the slide's
        // `done`.
        _collider->SetEnabled(false);
        SlideIn(*_box, *_stick, BOX_IN_POSITION);
    }
}

void RandomMachine_Lever::OnPointerDown(const PointerEvent&) {
    if (!_interactionIsEnabled->Value()) return;
    // Cleared before the pull, so a second tap finds it false and returns.
    _interactionIsEnabled->SetValue(false);
    PullDown(*_stick);
    _randomMachine->PickRandomAnimal();
}

}  // namespace TL::World::Game::ColourMixing
