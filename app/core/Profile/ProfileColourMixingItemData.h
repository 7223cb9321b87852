#pragma once

#include <string>

#include "app/core/Data/ColourMixingColourName.h"

namespace TL::World {

/// An item that the child coloured in colour mixing.
struct ProfileColourMixingItemData {
    std::string itemName;
    ColourMixingColourName colourName = ColourMixingColourName::NoResult;

    bool operator==(const ProfileColourMixingItemData&) const = default;
};

}  // namespace TL::World
