#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/content/Game-SortingExpress/Data/SortingExpress_ItemList.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"

namespace TL::World::Game::SortingExpress {

constexpr int CarriageCount = 3;
constexpr int PlacesInCarriage = 3;

/// The hues of the carriages, in order; `None` asks for a random one.
std::array<CharacterType, CarriageCount> HuesOf(const SortingExpressRound& round);

/// What a round's random hues are drawn from: those of `colours` that stand before the record's own, less the ones
/// that the round names.
std::vector<CharacterType> RandomHuesFor(const DataConfigGameSortingExpress& record, const SortingExpressRound& round,
                                         const std::vector<CharacterType>& colours);

/// What a round's placeholders are drawn from: the rest of the list, less the items that the round names.
std::vector<AssetReference> RandomItemsFor(const SortingExpressRound& round, const SortingExpress_ItemList& itemList);

/// Why the record could not be played to its end, as "FILE: FIELD problem"; nothing when it can be.
std::optional<std::string> FindProblem(const DataConfigGameSortingExpress& record,
                                       const std::vector<CharacterType>& colours,
                                       const SortingExpress_ItemList& itemList);

}  // namespace TL::World::Game::SortingExpress
