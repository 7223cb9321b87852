/*
 * Loads a reward's prop and passes the picture for the current direction to the attachment.
 * SetProp starts the load, HandlePropLoaded keeps the result, and all picture changes end in
 * SetSprite, which tells listeners.
 */
#include "app/core/Character/CharacterPropSlot.h"

#include "engine/assets/AssetLibrary.h"

namespace TL::World {

void CharacterPropSlot::SetProp(Rewards::RewardDataItem* reward) {
    // Only the handle is let go; _propData still holds the previous prop, so turning keeps working
    // until the new one arrives.
    _loadHandle.Release();
    Log::Info("Setting Pro: {} | {}", reward->id(), reward->assetReference().Address());
    if (!reward->assetReference().IsValid()) return;

    _reward = reward;
    // By address: the reward's own reference outlives every scene, and would keep the prop in memory.
    _loadHandle = App().Assets().Load(reward->assetReference().Address());
    _loadHandle.OnCompleted({*this, &CharacterPropSlot::HandlePropLoaded});
}

void CharacterPropSlot::HandlePropLoaded(const LoadHandle& handle) {
    auto prop = handle.Result<CharacterPropData>();
    if (!prop) {
        Log::Info("[CharacterPropSlot] Character Prop failed to load!");
        return;
    }
    Log::Info("[CharacterPropSlot] Character Prop Loaded!");
    SetSprites(std::move(prop));
}

void CharacterPropSlot::SetDirection(CharacterMoveDirection direction) {
    // Turns that come before a prop has loaded have nothing to show.
    if (!_propData) return;
    switch (direction) {
        case CharacterMoveDirection::Left: SetSprite(_propData->leftTexture(), _propData->_leftTrim); break;
        case CharacterMoveDirection::None: SetSprite(_propData->frontTexture(), _propData->_frontTrim); break;
        case CharacterMoveDirection::Right: SetSprite(_propData->rightTexture(), _propData->_rightTrim); break;
    }
}

void CharacterPropSlot::SetSprites(std::shared_ptr<CharacterPropData> prop) {
    _propData = std::move(prop);
    SetDirection(CharacterMoveDirection::None);
}

void CharacterPropSlot::SetSprite(const SpritePtr& sprite, const SpritePtr& trim) {
    // Set before the event, because listeners read the sprite back through the attachment.
    attachment().SetSprite(sprite, trim);
    Event_PropUpdated.Raise(*this);
}

void CharacterPropSlot::ClearAll() {
    ClearSprite();
    _reward = nullptr;
    // Otherwise the next turn would bring the picture back through SetDirection.
    _propData.reset();
    _loadHandle.Release();
}

}  // namespace TL::World
