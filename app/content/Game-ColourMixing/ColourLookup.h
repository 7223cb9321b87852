#pragma once

#include <string>

#include "app/core/Data/DataConfigs/DataConfigColourMixingColours.h"

namespace TL::World::Game::ColourMixing {

/// How a colour, a vat or a character travels on a channel.
template <class Enum>
std::string NameOf(Enum value) {
    return std::string(EnumName(value));
}

/// The table's entry. A colour that the table lacks is logged as an error and gives NoResult.
ColourMixingColour LookUpColour(const DataConfigColourMixingColours& table, ColourMixingColourName name);
ColourMixingColour LookUpColour(const DataConfigColourMixingColours& table, const std::string& name);

/// The matrix's cell. A pair outside the matrix is logged as an error and gives NoResult.
ColourMixingColourName LookUpMix(const DataConfigColourMixingColourMatrix& matrix, ColourMixingColourName first,
                                 ColourMixingColourName second);

}  // namespace TL::World::Game::ColourMixing
