#pragma once

#include "app/content/Pathway/States/StateIntroBase.h"
#include "app/core/Profile/Events/ProfileEvents.h"

namespace TL::World::Pathway {

/// The entry to a pathway whose Tintling the child has met.
class StateEnterExisting final : public StateIntroBase {
public:
    ActivityData* _activityData = nullptr;
    GameEvent_ProgressReward* _eventProgressReward = nullptr;

protected:
    void OnEnable() override;
    void DoStart() override;
};

}  // namespace TL::World::Pathway
