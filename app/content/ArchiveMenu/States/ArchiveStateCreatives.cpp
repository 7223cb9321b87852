/*
 * Fills the artwork tile in two loads, one after the other: the base class loads the item's
 * record, and UpdateContent then loads the colouring page that the record points to. The tile is
 * enabled only once the page has arrived.
 */
#include "app/content/ArchiveMenu/States/ArchiveStateCreatives.h"

#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::ArchiveMenu {

void ArchiveStateCreatives::ClearContent() {
    // The base class releases only the record's load. This second one has to be dropped here, or a
    // late page would be drawn into the next item's tile.
    _pageLoadHandle.Release();
    if (_artworkController) _artworkController->Clear();
}

void ArchiveStateCreatives::UpdateContent(const std::shared_ptr<DataConfigActivity>& config) {
    const auto colouring = std::dynamic_pointer_cast<DataConfigGameCreativeColouring>(config);
    if (!colouring) return LogConfigFailure();

    _artworkController->SetConfigAssetReference(_currentAssetReference);
    _pageLoadHandle = App().Assets().Load(colouring->config().Address());
    _pageLoadHandle.OnCompleted({*this, &ArchiveStateCreatives::HandlePageLoaded});
}

void ArchiveStateCreatives::HandlePageLoaded(const LoadHandle& handle) {
    // The result is taken before the handle is released, and this local pointer keeps the page
    // alive until LoadArtwork is done.
    const auto page = handle.Result<CreativeColoring::PageConfig>();
    // Of the page's three large pictures, the tile keeps only the outline.
    _pageLoadHandle.Release();
    if (!page) return LogConfigFailure();
    _artworkController->LoadArtwork(*page);
    _artworkController->Enable();
}

}  // namespace TL::World::ArchiveMenu
