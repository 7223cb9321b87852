/*
 * Plays the greeting as a chain in which each step starts the next: pop in, name, catchphrase,
 * reward, and then the base's spoken lines.
 */
#include "app/content/Pathway/States/StateEnterNew.h"

namespace TL::World::Pathway {

void StateEnterNew::OnEnable() {
    // Set before the base's `OnEnable`, which can call `DoStart` at once.
    _character = _pathwayData->character;
    _characterInfo = _pathwayData->characterGO->Get<CharacterInfo>()->data;
    StateIntroBase::OnEnable();
    // A child who has got beyond the first pathway knows how to walk.
    if (_pathwayData->characterType() != CharacterType::Red) _help->Tapped();
}

void StateEnterNew::DoStart() {
    ShowCharacter();
    CallAfter(0.5f, &StateEnterNew::PlayVOCharacterName);
}

void StateEnterNew::PlayVOCharacterName() {
    _character->PlayWave();
    _character->PlayVO(_characterInfo->voName, 0, {*this, &StateEnterNew::PlayVOCharacterCatchphrase});
}

void StateEnterNew::PlayVOCharacterCatchphrase() {
    _character->PlayVO(_characterInfo->voCatchphrase, 0, {*this, &StateEnterNew::HandleCharacterCatchphraseComplete});
}

// The events go out before `PlayVO`, since that moves straight on to the next state when there are
// no lines.
void StateEnterNew::RaiseReward() {
    const CharacterType character = _pathwayData->characterType();
    _eventProgressReward->Raise(RewardForMeeting(character));
    _eventPathwayUnlocked->Raise(character);
    PlayVO();
}

}  // namespace TL::World::Pathway
