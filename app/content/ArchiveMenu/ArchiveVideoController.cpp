/*
 * Drives the two parts of a video tile, its thumbnail and its player. They are cleared separately,
 * so a new picture leaves the video alone.
 */
#include "app/content/ArchiveMenu/ArchiveVideoController.h"

namespace TL::World::ArchiveMenu {

void ArchiveVideoController::SetThumbnail(SpritePtr sprite) {
    ClearThumb();
    ShowLoadedThumbnail(std::move(sprite));
}

void ArchiveVideoController::LoadThumbnail(const AssetReference& reference) {
    // The base class releases the old load too, but only this empties the image, so the last
    // picture does not stay up during the new load.
    ClearThumb();
    Log::Info("[ArchiveVideoController] Loading Thumbnail");
    ArchiveTile::LoadThumbnail(reference);
}

void ArchiveVideoController::HandleThumbnailLoadCompelete(const LoadHandle& handle) {
    Log::Info("[ArchiveVideoController] Thumbnail Load Complete");
    ArchiveTile::HandleThumbnailLoadCompelete(handle);
}

// It has to set the image itself: the base version calls SetThumbnail, which here calls this
// method, so the two would call each other without end.
void ArchiveVideoController::ShowLoadedThumbnail(SpritePtr sprite) {
    Log::Info("[ArchiveVideoController] Setting Thumbnail");
    _videoThumb->_sprite = std::move(sprite);
}

void ArchiveVideoController::ClearThumb() {
    Log::Info("[ArchiveVideoController] [{}] Clear Thumbnail", GetObject().Parent()->_name);
    ReleaseThumbnail();
    _videoThumb->_sprite = nullptr;
}

void ArchiveVideoController::PreloadVideo(const std::string& videoID) {
    ClearVideo();
    _videoController->Stop();
    _videoController->LoadVimeoVideo(videoID, false);
}

void ArchiveVideoController::PreloadLocalVideo(const std::string& filePath) {
    _videoController->Stop();
    const std::string path = Video::ShippedVideoPath(filePath);
    Log::Info("[ArchiveVideoController] Play: {}", path);
    _videoController->LoadLocalVideo(path, false);
}

void ArchiveVideoController::ClearVideo() {
    Log::Info("[ArchiveVideoController] [{}] Clear Video", GetObject().Parent()->_name);
    _videoController->Clear();
}

void ArchiveVideoController::OnDisable() {
    // Disabling the tile puts its video away; the check allows for an empty reference.
    if (_videoController) _videoController->Clear();
}

}  // namespace TL::World::ArchiveMenu
