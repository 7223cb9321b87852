#pragma once

#include <deque>
#include <vector>

#include "app/core/Character/CharacterPropController.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::GameDressingUp {

/// Each but `Reset` has an object named "State-" and its name.
enum class State { Intro, Load, Setup, Interaction, Reset, Complete, Reward };

/// What one character's room is made of.
struct DressingUpCharacterAssetReferences {
    CharacterType character = CharacterType::None;
    AssetReferenceCharacterInfo characterInfoAssetReference;
    AssetReference doorAssetReference;
    AssetReference windowAssetReference;
    AssetReference iconAssetReference;
    AssetReference characterTemplateAssetReference;
};

/// What the scene's components share during a visit: `App().Shared<DressingUpData>()`. Every unlocked prop is in
/// exactly one place: on the character, in an item of the wardrobe, or in the queue kept here.
class DressingUpData final : public DataAsset {
public:
    Event<> Event_DataUpdated;
    /// A reward has gone back into the queue.
    Event<> Event_RewardAdded;
    Event<State> Event_StateChage;

    std::shared_ptr<CharacterInfoData> characterInfo;
    std::shared_ptr<Template> characterTemplate;
    SpritePtr door, window, icon;
    Ref<CharacterPropController> character;

    RewardData* _rewardData = nullptr;
    std::vector<DressingUpCharacterAssetReferences> _characterAssetReferences;

    State state() const { return _state; }
    /// `Setup` fills the queue before anyone hears of it.
    void SetState(State state);

    const DataConfigGameDressingUp* activityConfig() const { return _gameData.get(); }
    void SetGameData(std::shared_ptr<DataConfigGameDressingUp> gameData);
    bool assetsHaveLoaded() const { return characterInfo && door && window && icon && characterTemplate; }
    Color characterColor() const;
    /// Null for a character that has no house.
    const DressingUpCharacterAssetReferences* GetAssetReferences(CharacterType colour) const;

    /// The props that wait for a place in the wardrobe.
    const std::deque<RewardDataItem*>& rewards() const { return _rewardItems; }
    /// Queues the unlocked props that the character is not wearing, in a random order.
    void InitRewards();
    /// Null is ignored.
    void AddItem(RewardDataItem* item);
    /// Queues it unannounced, so that it waits for the wardrobe's next refill.
    void PostponeItem(RewardDataItem* item) { _rewardItems.push_back(item); }
    /// Takes the first; null when the queue is empty.
    RewardDataItem* RemoveItem();

    /// Lets go of what the visit loaded.
    void Clear();

private:
    State _state = State::Load;
    std::shared_ptr<DataConfigGameDressingUp> _gameData;
    std::deque<RewardDataItem*> _rewardItems;
};

}  // namespace TL::World::GameDressingUp
