#pragma once

#include <string>
#include <vector>

#include "app/content/ArchiveMenu/ArchiveMenuData.h"

namespace TL::World::ArchiveMenu {

struct CatalogueItem {
    ArchiveMenuState tab;
    /// The record's address.
    std::string address;
    /// The text that its activity reports on completion.
    std::string id;
    std::string thumbnail;
    /// What the row shows: the thumbnail's small copy, where it has one.
    std::string icon;
    /// The first pathway that has a place for it, if any does.
    CharacterType pathway;
};

/// Every record that belongs in a tab, in the order a child meets them along the pathways; those on no pathway come
/// last. A damaged record is logged and left out.
std::vector<CatalogueItem> ReadCatalogue();

}  // namespace TL::World::ArchiveMenu
