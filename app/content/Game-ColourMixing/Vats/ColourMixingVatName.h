#pragma once

namespace TL::World::Game::ColourMixing {

enum class ColourMixingVatName { LeftVat, CentreVat, RightVat };

/// Which way along x leads from a vat away from the middle of the workshop.
constexpr float Outwards(ColourMixingVatName vatName) {
    return vatName == ColourMixingVatName::LeftVat ? -1.f : 1.f;
}

}  // namespace TL::World::Game::ColourMixing
