#pragma once

#include <vector>

#include "app/content/Title/TitlePathwayListItem.h"
#include "app/core/Data/ActivityData.h"
#include "app/core/Profile/ProfileData.h"
#include "app/core/SceneChannels.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::Title {

/// Runs the title screen, through the state machine on its own object.
class TitleLogic final : public Component {
public:
    ActivityData* _activityData = nullptr;
    ProfileData* _profileData = nullptr;
    Ref<Object> _tlLogo;
    Ref<Object> _tlWorldLogo;
    Ref<Object> _newContentBadge;
    GameEvent_Void* _eventSceneReady = nullptr;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    AssetReference _titleSceneAssetReference;
    std::vector<TitlePathwayListItem> _pathways;

    /// Asks for the hub of the child's current pathway.
    void UE_Play();
    void UE_ShowParents() { GotoParentsState(); }

    void GotoIntroState() { _stateMachine->ChangeState("State-Intro"); }
    void GotoParentsState() { _stateMachine->ChangeState("State-Parents"); }
    /// The badge is there when start-up found a new version.
    void ShowHideNewContent();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<StateMachine> _stateMachine;
};

}  // namespace TL::World::Title
