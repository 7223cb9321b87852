#pragma once

#include <string_view>

#include "core/Core.h"
#include "engine/render/Sprite.h"

namespace TL::World {

/// What the three preview tiles share: a thumbnail that is handed over, or loaded by reference.
class ArchiveTile : public Component {
public:
    virtual void SetThumbnail(SpritePtr sprite) = 0;
    void SetThumbnail(const AssetReference& reference) { LoadThumbnail(reference); }
    /// A load that fails is logged, and clears the thumbnail.
    virtual void LoadThumbnail(const AssetReference& reference);

protected:
    explicit ArchiveTile(std::string_view logPrefix) : _logPrefix(logPrefix) {}

    virtual void HandleThumbnailLoadCompelete(const LoadHandle& handle);
    virtual void ShowLoadedThumbnail(SpritePtr sprite) { SetThumbnail(std::move(sprite)); }
    virtual void ClearAfterFailedLoad() = 0;
    /// Also cancels a load that is under way.
    void ReleaseThumbnail();

private:
    std::string_view _logPrefix;
    AssetReference _thumbnailAssetReference;
    LoadHandle _thumbnailLoadAssetHandle;
};

}  // namespace TL::World
