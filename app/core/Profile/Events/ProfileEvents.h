#pragma once

#include "app/core/Profile/ProfileColourMixingItemData.h"
#include "app/core/Profile/ProfileProgressRewards.h"
#include "characters/CharacterType.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Core::Profiles::GameEvents {

using GameEvent_CharacterType = GameEventBase<CharacterType>;
using GameEvent_ColourMixingItem = GameEventBase<ProfileColourMixingItemData>;
using GameEvent_ProgressReward = GameEventBase<ProfileProgressRewards>;

using ResponseEventCharacterType = Event<const CharacterType&>;
using ResponseEventColourMixingItem = Event<const ProfileColourMixingItemData&>;
using ResponseEventProgressReward = Event<const ProfileProgressRewards&>;

using GameEventListenerCharacterType = GameEventListenerBase<CharacterType>;
using GameEventListenerColourMixingItem = GameEventListenerBase<ProfileColourMixingItemData>;
using GameEventListenerProgressReward = GameEventListenerBase<ProfileProgressRewards>;

}  // namespace TL::World::Core::Profiles::GameEvents

namespace TL {
using namespace World::Core::Profiles::GameEvents;
}
