#pragma once

#include <string>

#include "app/content/ArchiveMenu/ArchiveTile.h"
#include "app/core/UI/GeneralUIButton.h"
#include "app/core/Video/VideoController.h"
#include "engine/ui/Image.h"

namespace TL::World::ArchiveMenu {

/// The tile of the video tabs. It gets a video ready; the player's own play button starts it.
class ArchiveVideoController final : public ArchiveTile {
public:
    ArchiveVideoController() : ArchiveTile("[ArchiveVideoController]") {}

    Ref<Video::VideoController> _videoController;
    Ref<Object> _videoRenderer;
    Ref<Image> _videoThumb;
    Ref<Image> _videoLoading;
    Ref<GeneralUIButton> _playBtn;

    Video::VideoController& controller() const { return *_videoController; }

    using ArchiveTile::SetThumbnail;
    void SetThumbnail(SpritePtr sprite) override;
    void LoadThumbnail(const AssetReference& reference) override;
    void ClearThumb();

    /// From the video host. An id that is no number is reported through the controller's error event.
    void PreloadVideo(const std::string& videoID);
    /// From the videos that ship with the app.
    void PreloadLocalVideo(const std::string& filePath);
    /// Also cancels a load that is under way.
    void ClearVideo();

protected:
    void OnDisable() override;

    void HandleThumbnailLoadCompelete(const LoadHandle& handle) override;
    void ShowLoadedThumbnail(SpritePtr sprite) override;
    void ClearAfterFailedLoad() override { ClearThumb(); }
};

}  // namespace TL::World::ArchiveMenu
