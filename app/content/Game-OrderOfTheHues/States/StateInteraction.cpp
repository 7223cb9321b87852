/*
 * Judges each dropped character against the wheel's missing segments, and leaves once the data
 * says the round is complete.
 */
#include "app/content/Game-OrderOfTheHues/States/StateInteraction.h"

namespace TL::World::GameOrderOfTheHues {

void StateInteraction::OnEnable() {
    for (const auto& character : _draggableContainer->characters()) {
        character->Event_Dragged.Bind(*this, &StateInteraction::HandleTintlingDropped);
    }
}

void StateInteraction::OnDisable() {
    if (!_draggableContainer) return;  // The scene is being unloaded.
    for (const auto& character : _draggableContainer->characters()) {
        if (character) character->Event_Dragged.Unbind(*this);
    }
}

void StateInteraction::HandleTintlingDropped(DraggableTintling& character) {
    for (const auto& segment : _colorWheel->targets()) {
        // Colour and place must both fit. A drop on another colour's segment matches nothing and
        // ends in the failure below the loop.
        if (segment->character() != character.color() || !segment->Accepts(character.releasePoint())) continue;
        character.Dropped();
        segment->Reveal();
        _data->FoundHue();
        _audioBus->DispatchPlay(_sfxSuccess);
        // Completion is checked only when this line has ended, so the last success is heard out
        // before the state changes.
        _audioBus->DispatchPlay(_voSuccess, 0, {*this, &StateInteraction::HandleSuccessVOComplete});
        return;
    }
    character.ResetLocalPosition();
    _audioBus->DispatchPlay(_sfxFail);
    _audioBus->DispatchPlay(_voFail);
}

void StateInteraction::CheckComplete() {
    // With hues still missing nothing happens, and the state waits for the next drop.
    if (_data->HasCompletedRound()) Continue();
}

}  // namespace TL::World::GameOrderOfTheHues
