/*
 * Loads a tile's thumbnail asynchronously. The completion handler passes a good sprite to
 * ShowLoadedThumbnail, and otherwise has the tile clear itself.
 */
#include "app/content/ArchiveMenu/ArchiveTile.h"

namespace TL::World {

void ArchiveTile::LoadThumbnail(const AssetReference& reference) {
    // The earlier load goes first, or its picture could arrive late and replace the new one.
    ReleaseThumbnail();
    _thumbnailAssetReference = reference;
    if (!reference.IsValid()) return Log::Error("{} Asset Reference for Sprite is Invalid", _logPrefix);

    _thumbnailLoadAssetHandle = _thumbnailAssetReference.LoadAsync();
    _thumbnailLoadAssetHandle.OnCompleted({*this, &ArchiveTile::HandleThumbnailLoadCompelete});
}

void ArchiveTile::HandleThumbnailLoadCompelete(const LoadHandle& handle) {
    if (!handle.IsValid() || !handle.IsDone()) {
        Log::Error("{} Thumbnail load handle is invalid!!", _logPrefix);
        return ClearAfterFailedLoad();
    }
    if (SpritePtr sprite = handle.Result<Sprite>()) return ShowLoadedThumbnail(std::move(sprite));
    Log::Error("{} Thumbnail has failed to load!", _logPrefix);
    ClearAfterFailedLoad();
}

void ArchiveTile::ReleaseThumbnail() {
    // Both the reference and the handle are let go, since LoadThumbnail sets the two together.
    _thumbnailAssetReference.ReleaseAsset();
    _thumbnailLoadAssetHandle.Release();
}

}  // namespace TL::World
