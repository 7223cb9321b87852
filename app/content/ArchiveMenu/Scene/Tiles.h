#pragma once

#include "app/content/ArchiveMenu/ArchiveArtworkController.h"
#include "app/content/ArchiveMenu/ArchiveGameController.h"
#include "app/content/ArchiveMenu/ArchiveVideoController.h"

// Each adds "Tile" to a tab's page, which must not be active yet. The launching tiles' button is "Button-Launch".
namespace TL::World::ArchiveMenu {

ArchiveVideoController& AddVideoTile(Object& page);
ArchiveArtworkController& AddArtworkTile(Object& page);
ArchiveGameController& AddGameTile(Object& page);

}  // namespace TL::World::ArchiveMenu
