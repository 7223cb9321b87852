#pragma once

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/core/Profile/Events/ProfileEvents.h"
#include "app/core/Profile/ProfileData.h"

namespace TL::World::Pathway {

/// The hub's first state: records the visit, and fills `PathwayData` from the scene and the profile.
class StateSetup final : public Component {
public:
    std::shared_ptr<DataConfigPathway> _configData;
    ActivityData* _activityData = nullptr;
    PathwayData* _pathwayData = nullptr;
    ProfileData* _profileData = nullptr;
    Ref<Object> _activityLocationsHolder;
    /// When left empty, the active places under the holder.
    std::vector<Ref<ItemLocation>> _itemLocations;
    /// Its first child is the character.
    Ref<Object> _characterHolder;
    Ref<NavAgent> _characterNavAgent;
    GameEvent_Void* _eventCompleteVoid = nullptr;
    GameEvent_CharacterType* _eventPathwayVisited = nullptr;
    GameEvent_CharacterType* _eventCurrentPathway = nullptr;

protected:
    void OnEnable() override;

private:
    void RecordVisit();
    void SetupItemLocations();
    void FindHouse();
    /// False when there is none.
    bool FindCharacter();
    Vec3 SpawnPosition() const;
    void Continue() { _eventCompleteVoid->Raise(); }
};

}  // namespace TL::World::Pathway
