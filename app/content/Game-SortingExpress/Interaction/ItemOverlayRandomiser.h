#pragma once

#include <vector>

#include "core/General/Extensions.h"

namespace TL::World::Game::SortingExpress {

/// Shows one of an item's overlays, so that items of one kind are not all alike.
class ItemOverlayRandomiser final : public Component {
public:
    /// All inactive.
    std::vector<Ref<Object>> _overlays;

protected:
    void OnStart() override {
        if (!_overlays.empty()) Extensions::Random(_overlays)->SetActive(true);
    }
};

}  // namespace TL::World::Game::SortingExpress
