/*
 * Holds the state and the rounds of the game and announces changes by events. SetGameData starts
 * the first round; FoundHue counts towards HasCompletedRound, and NextRound sets up another until
 * the game is complete. Values are stored before their event is raised, because listeners such as
 * ColorWheel and DraggableContainer read them back from here.
 */
#include "app/content/Game-OrderOfTheHues/OrderOfTheHuesData.h"

#include <algorithm>

namespace TL::World::GameOrderOfTheHues {
namespace {

constexpr int MostMissingHues = 3;
constexpr int MostDraws = 11;

/// Where the colour that the record's id names, or numbers, lies on its wheel.
std::optional<int> OwnIndex(const DataConfigGameOrderOfHue& record) {
    const auto own = std::ranges::find_if(record.hues(), [&](CharacterType hue) {
        // The id may be either the colour's name or its enum value written as a number.
        return record.id() == EnumName(hue) || record.id() == std::to_string(int(hue));
    });
    if (own == record.hues().end()) return std::nullopt;
    return int(own - record.hues().begin());
}

}  // namespace

std::string StateObjectName(State state) {
    return fmt::format("State-{}", EnumName(state));
}

// Returns the first fault found, or an empty string if there is none. A record must pass before it
// goes to SetGameData, because drawing the missing hues relies on the id being one of them.
std::string OrderOfTheHuesData::FindFault(const DataConfigGameOrderOfHue& record) {
    const auto& hues = record.hues();
    if (std::ssize(hues) < FewestHues || std::ssize(hues) > MostHues) {
        return fmt::format("hues must hold {} to {} colours", FewestHues, MostHues);
    }
    for (const CharacterType hue : hues) {
        if (hue == CharacterType::None) return "hues holds None, which is no colour";
        if (std::ranges::count(hues, hue) > 1) return fmt::format("hues holds {} more than once", EnumName(hue));
    }
    return OwnIndex(record) ? "" : "id is not one of the hues";
}

void OrderOfTheHuesData::SetGameData(DataConfigGameOrderOfHue& record) {
    _gameData = record;
    _round = 0;
    // Raises Event_DataUpdated, so listeners have the first round before they hear that the data
    // is loaded.
    InitRound();
    Event_DataLoaded.Raise();
}

void OrderOfTheHuesData::SetState(State state) {
    _state = state;
    Event_StateChage.Raise(state);
}

void OrderOfTheHuesData::InitRound() {
    _hues = _gameData->hues();
    _missingHues.clear();
    _huesFound = 0;
    // Each round lacks one hue more than the last: rounds 0, 1 and 2 lack one, two and three.
    if (_round < MostMissingHues) SetupRound(_round + 1);
    Log::Info("[OrderOfTheHuesData] Init Round: {}", _round);
    Event_DataUpdated.Raise();
}

void OrderOfTheHuesData::SetupRound(int missing) {
    for (const int index : GetRandomList(missing)) _missingHues.push_back(_hues[index]);
}

std::vector<int> OrderOfTheHuesData::GetRandomList(int total) const {
    // The record's own colour is missing in every round; the others are drawn at random.
    std::vector<int> indices{OwnIndex(*_gameData).value()};
    // A repeated index uses up a draw without adding anything, so the limit guarantees an end, but
    // the list can come out shorter than asked. For a total of 3 and own index 2, drawing 4, 4, 0
    // gives 2, 4, 0.
    for (int draw = 0; draw < MostDraws && std::ssize(indices) < total; ++draw) {
        const int index = App().Random().Int(0, totalHues());
        if (std::ranges::find(indices, index) == indices.end()) indices.push_back(index);
    }
    return indices;
}

void OrderOfTheHuesData::NextRound() {
    ++_round;
    // Nothing is reset or raised at the end, so the last round's hues and characters stay for the
    // finale.
    if (isComplete()) {
        Log::Info("[OrderOfTheHuesData] Rounds Complete!");
        return;
    }
    Log::Info("[OrderOfTheHuesData] Next Round: {}", _round);
    InitRound();
}

void OrderOfTheHuesData::FoundHue() {
    ++_huesFound;
    Log::Info("[OrderOfTheHuesData] Fount Hue: {}", _huesFound);
}

bool OrderOfTheHuesData::HasCompletedRound() const {
    const bool completed = _huesFound >= totalMissingHues();
    Log::Info("[OrderOfTheHuesData] Has Completed Round: {}", Log::Text(completed));
    return completed;
}

const AssetReference* OrderOfTheHuesData::GetCharacterAssetReference(CharacterType character) const {
    const auto entry = std::ranges::find(_characterAssetReferences, character, &CharacterAssetReference::character);
    return entry == _characterAssetReferences.end() ? nullptr : &entry->assetReference;
}

std::vector<const AssetReference*> OrderOfTheHuesData::GetCharacterAssets() const {
    std::vector<const AssetReference*> references;
    for (const CharacterType hue : _missingHues) {
        if (const auto* reference = GetCharacterAssetReference(hue)) {
            references.push_back(reference);
        } else {
            // The hue is skipped, which leaves the list shorter than the missing hues;
            // DraggableContainer takes that as a failure.
            Log::Error("Unable to find Character: {}", EnumName(hue));
        }
    }
    return references;
}

void OrderOfTheHuesData::LoadedCharacters() {
    _charactersLoaded = true;
    Event_CharactersLoaded.Raise();
}

}  // namespace TL::World::GameOrderOfTheHues
