/*
 * Follows two events of the shared data: an update picks the segment layout for the round and
 * recolours it and the particles, and a state change plays the matching animation, sound or burst.
 * The layout found by the update is kept for the state changes and for targets(), so an update
 * must come before either uses it.
 */
#include "app/content/Game-OrderOfTheHues/ColorWheel.h"

#include "characters/TintlingColours.h"

namespace TL::World::GameOrderOfTheHues {

void ColorWheel::OnEnable() {
    _data->Event_DataUpdated.Bind(*this, &ColorWheel::HandleDataUpdated);
    _data->Event_StateChage.Bind(*this, &ColorWheel::HandleStateChange);
}

void ColorWheel::OnDisable() {
    _data->Event_DataUpdated.Unbind(*this);
    _data->Event_StateChage.Unbind(*this);
    StopParticles();
}

void ColorWheel::HandleDataUpdated() {
    UpdateColors();
    UpdateParticleColors();
}

void ColorWheel::UpdateColors() {
    // The state is named by the count alone, so six hues select "6". The group must be fetched
    // after the change, or it would be that of the previous layout.
    _segmentStateMachine->ChangeState(std::string_view(std::to_string(_data->totalHues())));
    _targetSegmentGroup = _segmentStateMachine->CurrentState()->Get<SegmentGroup>();
    _targetSegmentGroup->SetHues(_data->hues());
    _targetSegmentGroup->SetMissingHues(_data->missingHues());
}

void ColorWheel::UpdateParticleColors() {
    // Emptied first, or the colours of earlier rounds would pile up.
    _particles->_startColors.clear();
    for (const CharacterType hue : _data->hues()) {
        _particles->_startColors.push_back(TintlingColours::CharacterTypeToColor(hue));
    }
}

void ColorWheel::HandleStateChange(State state) {
    Log::Info("[ColorWheel] Handle State Change: {}", EnumName(state));
    switch (state) {
        case State::Instructions: PlayAnimation(ANIMATOR_REVEAL_SHOW); break;
        case State::Reveal: _targetSegmentGroup->HideTargets(); break;
        case State::Interaction:
            PlayAnimation(ANIMATOR_POSITION_IN);
            PlaySFXSwooshUp();
            break;
        case State::Payoff:
            PlayAnimation(ANIMATOR_SPIN);
            PlayParticles();
            PlaySFXSpin();
            break;
        case State::Reset:
            PlayAnimation(ANIMATOR_POSITION_OUT);
            StopParticles();
            break;
        default: break;
    }
}

void ColorWheel::PlayParticles() {
    constexpr float seconds = 2;
    _particles->Play();
    CallAfter(seconds, &ColorWheel::StopParticles);
}

void ColorWheel::StopParticles() {
    // Drops the pending timed stop as well. If Reset ends a burst early, the old call cannot cut
    // short a later one.
    CancelCalls(&ColorWheel::StopParticles);
    // The particle system can be gone by the time OnDisable comes here.
    if (_particles) _particles->Stop();
}

}  // namespace TL::World::GameOrderOfTheHues
