#pragma once

#include "app/content/ArchiveMenu/ArchiveLaunchTile.h"
#include "engine/ui/Image.h"

namespace TL::World {

/// The tile of the game tabs: the game's thumbnail and a play button.
class ArchiveGameController final : public ArchiveLaunchTile {
public:
    ArchiveGameController() : ArchiveLaunchTile("[ArchiveVideoController]") {}

    Ref<Image> _gameThumbnail;

    using ArchiveTile::SetThumbnail;
    void SetThumbnail(SpritePtr sprite) override { _gameThumbnail->_sprite = std::move(sprite); }

    void Clear() override {
        ReleaseThumbnail();
        _gameThumbnail->_sprite = nullptr;
    }
};

}  // namespace TL::World
