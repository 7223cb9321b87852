/*
 * Turns colour names and pairs of colours into table entries. Text is first parsed to the enum and
 * then goes through the overload that takes the enum, so both ways in share one bounds check. A
 * miss is logged and answered with a fallback value, so callers need no error path of their own.
 */
#include "app/content/Game-ColourMixing/ColourLookup.h"

namespace TL::World::Game::ColourMixing {

ColourMixingColour LookUpColour(const DataConfigColourMixingColours& table, ColourMixingColourName name) {
    if (std::size_t(name) < table.Colours().size()) return table.Colours()[std::size_t(name)];
    Log::Error("[ColourMixing] The colour table has no entry {}", int(name));
    return {};
}

ColourMixingColour LookUpColour(const DataConfigColourMixingColours& table, const std::string& name) {
    if (const auto parsed = ParseEnum<ColourMixingColourName>(name)) return LookUpColour(table, *parsed);
    Log::Error("[ColourMixing] The colour table has no entry {}", name);
    return {};
}

ColourMixingColourName LookUpMix(const DataConfigColourMixingColourMatrix& matrix, ColourMixingColourName first,
                                 ColourMixingColourName second) {
    const auto& rows = matrix.ColourMatrix();
    const auto row = std::size_t(first), column = std::size_t(second);
    // The row must be checked first, because the column's limit is read from that row; rows may
    // differ in length.
    if (row < rows.size() && column < rows[row].ColourNames.size()) return rows[row].ColourNames[column];
    Log::Error("[ColourMixing] The mixing matrix has no cell for {} and {}", row, column);
    return ColourMixingColourName::NoResult;
}

}  // namespace TL::World::Game::ColourMixing
