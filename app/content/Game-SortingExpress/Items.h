#pragma once

#include "core/Core.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::SortingExpress {

/// The address of the `SortingExpress_ItemList`.
constexpr const char* ItemListAddress = "sorting-items";

/// Registers the item list and its templates, such as "sorting-item/apple". A round that names "sorting-item/random"
/// gets any of them.
void RegisterItems(AssetLibrary& library);

}  // namespace TL::World::Game::SortingExpress
