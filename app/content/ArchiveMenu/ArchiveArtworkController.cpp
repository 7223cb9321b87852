#include "app/content/ArchiveMenu/ArchiveArtworkController.h"

#include "engine/storage/Files.h"
#include "painting/Drawing/PaintingCanvasController.h"

namespace TL::World {

namespace {

/// One that cannot be read is kept aside, as a damaged file always is, so that the next artwork takes its place.
SpritePtr ReadPainting(const std::filesystem::path& file) {
    if (const auto picture =
            Bitmap::LoadPng(file, Kelvara::Games::Painting::PaintingCanvasController::LargestPicture)) {
        return Sprite::FromTexture(std::make_shared<Texture>(*picture));
    }
    SetAsideCorruptFile(file);
    return nullptr;
}

}  // namespace

void ArchiveArtworkController::SetThumbnail(SpritePtr sprite) {
    _artworkThumb->_sprite = std::move(sprite);
    if (_artworkLoaded) return;
    // Clearing hid it, and it is all there is to see until the page has loaded.
    ShowThumbnail();
    ShowArtwork();
}

void ArchiveArtworkController::LoadArtwork(const CreativeColoring::PageConfig& config) {
    SetOutline(config._canvases.front()._outlineSprite);
    _artwork->_sprite = nullptr;
    _hasPainted = config.HasPainted();
    if (_hasPainted) _artwork->_sprite = ReadPainting(config.SaveLocation());
    HideThumbnail();
    ShowArtwork();
}

void ArchiveArtworkController::Clear() {
    _artworkLoaded = false;
    ReleaseThumbnail();
    // The image is the painting's only holder, so its texture goes with it.
    _artwork->_sprite = nullptr;
    _artworkThumb->_sprite = nullptr;
    SetOutline(nullptr);
    HideAll();
}

void ArchiveArtworkController::ShowArtwork() {
    _artworkLoaded = true;
    _artworkCanvasGroup->_alpha = 1;
}

void ArchiveArtworkController::HideAll() {
    HideArtwork();
    HideThumbnail();
}

void ArchiveArtworkController::SetOutline(SpritePtr outline) {
    _artworkOutline->_material->SetTexture("_BaseMap", outline ? outline->_texture : nullptr);
    _artworkOutline->_sprite = std::move(outline);
}

}  // namespace TL::World
