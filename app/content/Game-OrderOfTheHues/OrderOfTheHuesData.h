#pragma once

#include <span>
#include <vector>

#include "app/core/Character/CharacterInfoData.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"

namespace TL::World::GameOrderOfTheHues {

enum class State { Intro, Instructions, Setup, Reveal, Interaction, Payoff, Reset, Complete, Reward };

/// The name of a state's object.
std::string StateObjectName(State state);

/// The sizes of wheel that have a layout and a spoken line.
constexpr int FewestHues = 3;
constexpr int MostHues = 10;

/// The rounds of the game, shared by the objects of its scene: `App().Shared<OrderOfTheHuesData>()`.
class OrderOfTheHuesData final : public DataAsset {
public:
    Event<> Event_DataLoaded;
    /// A round has been set up.
    Event<> Event_DataUpdated;
    Event<> Event_CharactersLoaded;
    Event<State> Event_StateChage;
    int _totalRounds = 3;
    /// The draggable template of every colour that can be missing.
    std::vector<CharacterAssetReference> _characterAssetReferences;

    /// The field that makes a record unplayable and what is wrong with it; empty for a sound record.
    static std::string FindFault(const DataConfigGameOrderOfHue& record);

    /// Starts afresh and sets the first round up. The record has no fault, and the caller keeps it loaded.
    void SetGameData(DataConfigGameOrderOfHue& record);
    const DataConfigGameOrderOfHue* activityConfig() const { return _gameData.Get(); }

    State state() const { return _state; }
    void SetState(State state);

    bool hasLoaded() const { return bool(_gameData); }
    bool hasLoadedCharacters() const { return _charactersLoaded; }
    bool isComplete() const { return _round >= _totalRounds; }
    int round() const { return _round; }
    int totalHues() const { return int(_hues.size()); }
    int totalMissingHues() const { return int(_missingHues.size()); }
    std::span<const CharacterType> hues() const { return _hues; }
    /// The record's own colour comes first.
    std::span<const CharacterType> missingHues() const { return _missingHues; }

    void InitRound();
    void SetupRound(int missing);
    /// Different indices into the hues, the own colour's first. Unlucky draws leave it shorter than `total`.
    std::vector<int> GetRandomList(int total) const;
    /// After the last round nothing new is set up, so that its characters stay for the celebration.
    void NextRound();
    void FoundHue();
    bool HasCompletedRound() const;

    /// Null for a colour without a template.
    const AssetReference* GetCharacterAssetReference(CharacterType character) const;
    /// One for each missing hue; a hue without a template is logged and left out.
    std::vector<const AssetReference*> GetCharacterAssets() const;
    void LoadedCharacters();
    void ClearCharacters() { _charactersLoaded = false; }

private:
    State _state = State::Intro;
    Ref<DataConfigGameOrderOfHue> _gameData;
    /// A copy, since this outlives the record.
    std::vector<CharacterType> _hues;
    std::vector<CharacterType> _missingHues;
    int _huesFound = 0;
    bool _charactersLoaded = false;
    int _round = 0;
};

}  // namespace TL::World::GameOrderOfTheHues
