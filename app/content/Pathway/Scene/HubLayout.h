#pragma once

#include <string>

#include "characters/CharacterType.h"
#include "core/Core.h"
#include "core/General/LowerCase.h"

// What the pieces of the hub's builder agree on. Lengths are world units.
namespace TL::World::Pathway {

constexpr Rect HubBounds{{0, -5.4f}, {44, 5.4f}};
constexpr Rect WalkableArea{{1.6f, -4.25f}, {42.4f, -3.15f}};
constexpr float PlaceGroundY = -2.6f;

// Sorting orders, back to front. Each layer of scenery takes the next number.
constexpr int SkyOrder = -100;
constexpr int PlaceOrder = 0;
constexpr int ForegroundOrder = 20;

/// What has not been coloured yet.
constexpr Color Uncoloured = Color::FromHex(0xe4e1e8);

/// The colour as addresses spell it: "deepblue".
inline std::string AddressName(CharacterType colour) {
    return LowerCase(EnumName(colour));
}

}  // namespace TL::World::Pathway
