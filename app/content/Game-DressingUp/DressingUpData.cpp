/*
 * Holds the state, loaded assets and queue of waiting props for a dressing-up visit. Each setter
 * stores its value before raising its event, so listeners read the new one. Props leave at the
 * front of the queue and return at the back, so one just put back comes up last.
 */
#include "app/content/Game-DressingUp/DressingUpData.h"

#include "characters/TintlingColours.h"
#include "core/General/Extensions.h"

namespace TL::World::GameDressingUp {

void DressingUpData::SetState(State state) {
    _state = state;
    // characterInfo has to be set by now, or props already worn are queued too.
    if (state == State::Setup) InitRewards();
    Event_StateChage.Raise(state);
}

void DressingUpData::SetGameData(std::shared_ptr<DataConfigGameDressingUp> gameData) {
    _gameData = std::move(gameData);
    Event_DataUpdated.Raise();
}

// Needs characterInfo to be set.
Color DressingUpData::characterColor() const {
    return TintlingColours::CharacterTypeToColor(characterInfo->character);
}

const DressingUpCharacterAssetReferences* DressingUpData::GetAssetReferences(CharacterType colour) const {
    const auto found =
        std::ranges::find(_characterAssetReferences, colour, &DressingUpCharacterAssetReferences::character);
    // Points into the vector, so it holds only until that changes.
    return found == _characterAssetReferences.end() ? nullptr : &*found;
}

// Starts afresh each time: with hat, scarf and boots unlocked and the scarf worn, hat and boots
// remain, then get shuffled.
void DressingUpData::InitRewards() {
    const auto unlocked = _rewardData->GetUnlockedRewards();
    _rewardItems.assign(unlocked.begin(), unlocked.end());
    if (characterInfo) {
        for (const CharacterPropSlotAsset& worn : characterInfo->propSlots) {
            std::erase_if(_rewardItems, [&](const RewardDataItem* item) { return item->id() == worn.reward; });
        }
    }
    Extensions::Shuffle(_rewardItems);
}

void DressingUpData::AddItem(RewardDataItem* item) {
    if (!item) return;
    _rewardItems.push_back(item);
    Log::Info("[DressingUpData] Add Item: {}", item->id());
    Event_RewardAdded.Raise();
}

RewardDataItem* DressingUpData::RemoveItem() {
    if (_rewardItems.empty()) return nullptr;
    RewardDataItem* first = _rewardItems.front();
    _rewardItems.pop_front();
    return first;
}

// Sets the state directly, so no event is raised. The queue is kept until the next Setup replaces
// it.
void DressingUpData::Clear() {
    _state = State::Load;
    _gameData = nullptr;
    characterInfo = nullptr;
    characterTemplate = nullptr;
    door = window = icon = nullptr;
}

}  // namespace TL::World::GameDressingUp
