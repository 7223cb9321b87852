#pragma once

#include <vector>

#include "app/core/Data/ColourMixingColourName.h"
#include "app/core/Data/DataConfigs/DataConfigBase.h"

namespace TL::World {

struct ColourMixingColour {
    ColourMixingColourName ColourName = ColourMixingColourName::NoResult;
    Color Colour;
};

/// The colour table, written as "colours": [{"colourName": "Red", "colour": "#e9162d"}].
class DataConfigColourMixingColours final : public DataConfigBase {
public:
    std::vector<ColourMixingColour> _colours;

    const std::vector<ColourMixingColour>& Colours() const { return _colours; }

    void Read(const JsonNode& json) override;
};

/// One row of the mixing matrix.
struct NewListItem {
    std::vector<ColourMixingColourName> ColourNames;
};

/// The mix of two colours, by the number of the first (row) and of the second (column). The record lists only what
/// mixes, as "colourMatrix": {"Red": {"Yellow": "Orange"}}. A pair holds either way round unless both ways are given,
/// and every other cell is NoResult.
class DataConfigColourMixingColourMatrix final : public DataConfigBase {
public:
    std::vector<NewListItem> _colourMatrix;

    const std::vector<NewListItem>& ColourMatrix() const { return _colourMatrix; }

    void Read(const JsonNode& json) override;
};

}  // namespace TL::World
