/*
 * Shows the target item's video and reports through `_eventVideoFinished` when the player closes.
 * The offline check comes first, even for a local video. A target without a video config finishes
 * at once, before the player is bound or shown.
 */
#include "app/content/Pathway/States/StateVideoPlayer.h"

#include "app/core/Data/DataConfigs/DataConfigVideo.h"

namespace TL::World::Pathway {

void StateVideoPlayer::OnEnable() {
    if (!_offlineChecker->IsOffline(true)) ShowVideo();
}

void StateVideoPlayer::OnDisable() {
    if (_videoPlayer) _videoPlayer->Event_Closed.Unbind(*this);
}

void StateVideoPlayer::ShowVideo() {
    const auto video = std::dynamic_pointer_cast<DataConfigVideo>(_data->targetItem->dataConfigActivity());
    if (!video) {
        Log::Error("[StateVideoPlayer] Video has not been found on Target Item: {}", _data->targetItem->Name());
        return _eventVideoFinished->Raise();
    }
    _videoPlayer->Event_Closed.Bind(*this, &StateVideoPlayer::HandleVideoPlayerClosed);
    _videoPlayer->Show();

    // Being local is not enough: a local video whose versions differ is loaded by its hosted ID.
    if (video->isLocal() && video->videosAreIdentical()) {
        Log::Info("[StateVideoPlayer] Loading Local Video: {} | {}", video->_id, video->fileName());
        _videoPlayer->PreloadLocalVideo(video->fileName());
    } else {
        Log::Info("[StateVideoPlayer] Loading Hosted Video: {} | {}", video->_id, video->videoID());
        _videoPlayer->PreloadVideo(video->videoID());
    }
    // Raised once loading has been requested, without waiting for the video to end.
    if (video->rewardUnlock() != ProfileProgressRewards::None) _eventProgressReward->Raise(video->rewardUnlock());
}

}  // namespace TL::World::Pathway
