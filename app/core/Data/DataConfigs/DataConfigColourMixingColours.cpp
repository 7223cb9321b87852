/*
 * Reads the list of colours and the table of their mixes, turning colour names into enumerators
 * that also serve as row and column numbers.
 */
#include "app/core/Data/DataConfigs/DataConfigColourMixingColours.h"

namespace TL::World {

namespace {

std::size_t ColourNumber(const std::string& name, const JsonNode& place) {
    const auto colour = ParseEnum<ColourMixingColourName>(name);
    if (!colour) place.Fail("is not one of the known names");
    return std::size_t(*colour);
}

}  // namespace

void DataConfigColourMixingColours::Read(const JsonNode& json) {
    DataConfigBase::Read(json);
    for (const JsonNode& row : json["colours"].Items()) {
        _colours.push_back({row["colourName"].As<ColourMixingColourName>(), row["colour"].As<Color>()});
    }
}

void DataConfigColourMixingColourMatrix::Read(const JsonNode& json) {
    DataConfigBase::Read(json);
    const std::size_t count = EnumValues<ColourMixingColourName>().size();
    // A full square of NoResult, so that any pair of colours can be looked up without a check for
    // gaps.
    _colourMatrix.assign(count, {std::vector(count, ColourMixingColourName::NoResult)});

    const JsonNode matrix = json["colourMatrix"];
    for (const auto& [firstName, row] : matrix.Members()) {
        const std::size_t first = ColourNumber(firstName, row);
        for (const auto& [secondName, cell] : row.Members()) {
            const std::size_t second = ColourNumber(secondName, cell);
            const auto mix = cell.As<ColourMixingColourName>();
            _colourMatrix[first].ColourNames[second] = mix;
            const JsonNode mirrorRow = matrix[secondName];
            // {"Red": {"Yellow": "Orange"}} fills row 1, column 2 and also row 2, column 1. If the
            // record lists Yellow with Red as well, that cell is left to its own entry, whichever
            // comes first.
            if (!mirrorRow || !mirrorRow[firstName]) _colourMatrix[second].ColourNames[first] = mix;
        }
    }
}

}  // namespace TL::World
