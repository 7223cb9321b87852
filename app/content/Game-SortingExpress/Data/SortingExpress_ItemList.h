#pragma once

#include <vector>

#include "core/Core.h"

namespace TL::World::Game::SortingExpress {

/// The templates that a round can pick from at random.
class SortingExpress_ItemList final : public DataAsset {
public:
    /// The first is the placeholder: a round that names it gets one of the others.
    std::vector<AssetReference> _items;

    const std::vector<AssetReference>& Items() const { return _items; }
};

}  // namespace TL::World::Game::SortingExpress
