#pragma once

#include "app/content/ArchiveMenu/ArchiveLaunchTile.h"
#include "app/content/Game-CreativeColouring/PageConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace TL::World {

/// The tile of the colouring tab: a page's outline over the child's painting, and a play button.
class ArchiveArtworkController final : public ArchiveLaunchTile {
public:
    ArchiveArtworkController() : ArchiveLaunchTile("[ArchiveArtworkController]") {}

    Ref<Image> _artworkThumb;
    /// Over the painting and the outline.
    Ref<CanvasGroup> _artworkCanvasGroup;
    /// Blank paper while it has no sprite.
    Ref<Image> _artwork;
    /// It needs a material of its own.
    Ref<Image> _artworkOutline;

    using ArchiveTile::SetThumbnail;
    void SetThumbnail(SpritePtr sprite) override;
    /// Takes the thumbnail's place. A page that has no painting, or a damaged one, shows its outline alone.
    void LoadArtwork(const CreativeColoring::PageConfig& config);
    void Clear() override;

    void ShowArtwork();
    void HideArtwork() { _artworkCanvasGroup->_alpha = 0; }
    void ShowThumbnail() { SetImageAlpha(*_artworkThumb, 1); }
    void HideThumbnail() { SetImageAlpha(*_artworkThumb, 0); }
    void HideAll();
    static void SetImageAlpha(Image& image, float alpha) { image._color.a = alpha; }

private:
    void SetOutline(SpritePtr outline);

    bool _hasPainted = false;
    bool _artworkLoaded = false;
};

}  // namespace TL::World
