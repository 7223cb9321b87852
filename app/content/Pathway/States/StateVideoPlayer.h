#pragma once

#include "app/content/Pathway/Data/PathwayData.h"
#include "app/content/Pathway/OfflineChecker.h"
#include "app/content/Pathway/PathwayVideoPlayer.h"
#include "app/core/Profile/Events/ProfileEvents.h"

namespace TL::World::Pathway {

/// Plays the video of the place that was tapped, until its popover closes.
class StateVideoPlayer final : public Component {
public:
    PathwayData* _data = nullptr;
    Ref<PathwayVideoPlayer> _videoPlayer;
    Ref<OfflineChecker> _offlineChecker;
    GameEvent_Void* _eventVideoFinished = nullptr;
    GameEvent_ProgressReward* _eventProgressReward = nullptr;

    void ShowVideo();
    void HandleVideoPlayerClosed() { _eventVideoFinished->Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace TL::World::Pathway
