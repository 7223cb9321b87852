#pragma once

#include <memory>
#include <vector>

#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayDressingUp.h"
#include "app/content/Pathway/Items/ItemLocation.h"
#include "app/core/Data/ActivityData.h"
#include "app/core/Data/DataConfigs/DataConfigPathway.h"
#include "app/core/Profile/ProfileProgressRewards.h"
#include "characters/TintlingCharacter.h"
#include "engine/navigation/NavAgent.h"

namespace TL::World::Pathway {

using Kelvara::Core::Characters::CharacterMoveDirection;

/// A pathway's id is the name of its colour; any other text gives `None`.
inline CharacterType CharacterOfPathway(std::string_view id) {
    return ParseEnum<CharacterType>(id).value_or(CharacterType::None);
}

/// The progress reward for meeting a Tintling.
inline ProfileProgressRewards RewardForMeeting(CharacterType character) {
    return ParseEnum<ProfileProgressRewards>(EnumName(character)).value_or(ProfileProgressRewards::None);
}

/// What the components of a hub share: `App().Shared<PathwayData>()`. Each hub's set-up fills it afresh.
class PathwayData final : public DataAsset {
public:
    ActivityData* _activityData = &App().Shared<ActivityData>();
    std::shared_ptr<DataConfigPathway> configData;
    /// Both tell of the profile as the set-up found it.
    bool hasVisitedPathway = false;
    bool hasRewardAvailable = false;
    Ref<Object> characterGO;
    Ref<TintlingCharacter> character;
    Ref<Object> characterHolder;
    Ref<NavAgent> characterNavAgent;
    /// Where the character is put when the child comes back.
    Vec3 characterSpawnPosition{0, 0, 0};
    CharacterMoveDirection characterDirection = CharacterMoveDirection::Right;
    Ref<ItemDisplayDressingUp> characterHouse;
    /// The place tapped last; null after a tap on the ground.
    Ref<ItemLocation> targetItem;
    std::vector<Ref<ItemLocation>> itemLocations;

    ActivityData& activityData() const { return *_activityData; }
    CharacterType characterType() const {
        return configData ? CharacterOfPathway(configData->_id) : CharacterType::None;
    }
    Vec3 characterPosition() const { return characterNavAgent->GetObject().WorldPosition(); }

    bool CameBackFromLaterPathway() const {
        return _activityData->previousSceneType() == ContentType::Pathway &&
               CharacterOfPathway(_activityData->previousActivityID()) > characterType();
    }
};

}  // namespace TL::World::Pathway
