/*
 * Prepares the selected item's video in the tile and saves the item as completed when enough of it
 * has played. The completion handler is bound anew for each record and reads _videoConfig, so the
 * two have to change together.
 */
#include "app/content/ArchiveMenu/States/ArchiveStateVideo.h"

namespace TL::World::ArchiveMenu {

void ArchiveStateVideo::ClearContent() {
    if (!_videoController) return;
    _videoController->ClearThumb();
    _videoController->ClearVideo();
}

void ArchiveStateVideo::UpdateContent(const std::shared_ptr<DataConfigActivity>& config) {
    Log::Info("[ArchiveStateVideo] {} Update Content", GetObject().Parent()->_name);
    auto& completion = _videoController->controller().Event_CompleteCallback;
    // Unbound before _videoConfig changes: if the cast below gives null, no handler is left that
    // would read it.
    completion.Unbind(*this);
    _videoConfig = std::dynamic_pointer_cast<DataConfigVideo>(config);
    if (!_videoConfig) return LogConfigFailure();

    // A local file is used only if the record's videos are also identical; a local record whose
    // videos differ is loaded by its video id.
    if (_videoConfig->isLocal() && _videoConfig->videosAreIdentical()) {
        _videoController->PreloadLocalVideo(_videoConfig->fileName());
    } else {
        _videoController->PreloadVideo(_videoConfig->videoID());
    }
    completion.Bind(*this, &ArchiveStateVideo::HandleVideoComplete);
}

void ArchiveStateVideo::HandleVideoComplete() {
    Video::VideoController& player = _videoController->controller();
    // One completion is handled for each loaded record, so a replay saves nothing more. Progress
    // has to exceed the share: 0.75 exactly is not saved, 0.76 is.
    player.Event_CompleteCallback.Unbind(*this);
    if (player.progress() > WATCHED_SHARE) _data->profileData().SavePathwayActivityCompleted(_videoConfig->_id);
}

}  // namespace TL::World::ArchiveMenu
