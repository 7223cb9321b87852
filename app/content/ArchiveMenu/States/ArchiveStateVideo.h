#pragma once

#include "app/content/ArchiveMenu/ArchiveVideoController.h"
#include "app/content/ArchiveMenu/States/ArchiveStateBase.h"
#include "app/core/Data/DataConfigs/DataConfigVideo.h"

namespace TL::World::ArchiveMenu {

/// A tab of videos, which play in its tile. One that is watched to its end is saved as completed.
class ArchiveStateVideo : public ArchiveStateBase {
public:
    static constexpr double WATCHED_SHARE = 0.75;

    Ref<ArchiveVideoController> _videoController;

protected:
    void ClearContent() override;
    void UpdateContent(const std::shared_ptr<DataConfigActivity>& config) override;
    void SetThumbnail(const SpritePtr& sprite) override { _videoController->SetThumbnail(sprite); }

private:
    void HandleVideoComplete();

    std::shared_ptr<DataConfigVideo> _videoConfig;
};

class ArchiveStateVideos final : public ArchiveStateVideo {};
class ArchiveStateMakes final : public ArchiveStateVideo {};
class ArchiveStateSong final : public ArchiveStateVideo {};

}  // namespace TL::World::ArchiveMenu
