/*
 * Checks whether a record can be played, and works out the pools for its random hues and items.
 * `FindProblem` goes from the record down to its rounds and stops at the first problem. Its checks
 * measure the same pools that the public functions return, so a round passes only if they are
 * large enough. Both pools rest on order: that of the colours, and that of the item list, whose
 * first entry is the placeholder.
 */
#include "app/content/Game-SortingExpress/Data/RoundRules.h"

#include <algorithm>

namespace TL::World::Game::SortingExpress {

namespace {

std::vector<CharacterType>::const_iterator FindOwnColour(const DataConfigGameSortingExpress& record,
                                                         const std::vector<CharacterType>& colours) {
    return std::ranges::find(colours, ParseEnum<CharacterType>(record.id()).value_or(CharacterType::None));
}

std::optional<std::string> FindRoundProblem(const DataConfigGameSortingExpress& record,
                                            const SortingExpressRound& round, const std::vector<CharacterType>& colours,
                                            const SortingExpress_ItemList& itemList) {
    const int items = round.NumberOfItems;
    // With 3 carriages of 3 places, 6 passes, 4 leaves a remainder and 12 is above the limit of 9.
    if (items <= 0 || items > CarriageCount * PlacesInCarriage || items % CarriageCount != 0) {
        return "numberOfItems is not 3, 6 or 9";
    }
    if (round.ItemReferences.empty()) return "itemReferences is empty";
    // Needs the check for empty before it, as it divides by the number of references. For 6 items,
    // 2 references pass and 4 leave a remainder of 2.
    if (items % std::ssize(round.ItemReferences) != 0) return "numberOfItems does not divide among the item references";
    if (std::ranges::count(round.ItemReferences, itemList.Items().front()) >
        std::ssize(RandomItemsFor(round, itemList))) {
        return "itemReferences asks for more random items than there are";
    }

    const auto hues = HuesOf(round);
    auto randomHuesLeft = std::ssize(RandomHuesFor(record, round, colours));
    for (int i = 0; i < CarriageCount; ++i) {
        if (hues[i] == CharacterType::None) {
            // With one colour left, the first `None` brings the count to 0 and passes; a second
            // brings it to -1 and fails.
            if (--randomHuesLeft < 0) return fmt::format("hue0{} is random, but no colour is left for it", i + 1);
        } else if (std::ranges::count(hues, hues[i]) > 1) {
            return fmt::format("hue0{} is the colour of two carriages", i + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::array<CharacterType, CarriageCount> HuesOf(const SortingExpressRound& round) {
    return {round.Hue01, round.Hue02, round.Hue03};
}

std::vector<CharacterType> RandomHuesFor(const DataConfigGameSortingExpress& record, const SortingExpressRound& round,
                                         const std::vector<CharacterType>& colours) {
    // The third colour's record gets the two before it. The first colour's gets none, so its
    // rounds must name all their hues.
    std::vector<CharacterType> available(colours.begin(), FindOwnColour(record, colours));
    for (const CharacterType hue : HuesOf(round)) std::erase(available, hue);
    return available;
}

std::vector<AssetReference> RandomItemsFor(const SortingExpressRound& round, const SortingExpress_ItemList& itemList) {
    std::vector<AssetReference> pool(itemList.Items().begin() + 1, itemList.Items().end());
    for (const AssetReference& named : round.ItemReferences) std::erase(pool, named);
    return pool;
}

std::optional<std::string> FindProblem(const DataConfigGameSortingExpress& record,
                                       const std::vector<CharacterType>& colours,
                                       const SortingExpress_ItemList& itemList) {
    const std::string file = fmt::format("records/{}.json", record._address);
    // Comes before the rounds, because an unknown id would put all of `colours` in the random
    // pool.
    if (FindOwnColour(record, colours) == colours.end()) return file + ": id is not one of the game's colours";

    const auto& rounds = record.SortingExpressRounds();
    if (rounds.empty()) return file + ": sortingExpressRounds is empty";
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (const auto problem = FindRoundProblem(record, rounds[i], colours, itemList)) {
            return fmt::format("{}: sortingExpressRounds[{}].{}", file, i, *problem);
        }
    }
    return std::nullopt;
}

}  // namespace TL::World::Game::SortingExpress
