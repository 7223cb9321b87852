/*
 * Connects the saved outfit, the reward catalogue and the character's slots. SetProp is the common
 * path for dressing: it releases the old reward, fills the slot and saves if asked. Dragging adds
 * one handle to each slot, and a handle's event clears the saved place before listeners hear of
 * it. Turns of the character are passed on to the slots.
 */
#include "app/core/Character/CharacterPropController.h"

#include <algorithm>

#include "app/core/Character/CharacterDraggableProp.h"

namespace TL::World {

using Rewards::RewardDataItem;

void CharacterPropController::OnCreate() {
    _character = GetObject().Get<TintlingCharacter>();
    _collider = GetObject().Get<BoxCollider2D>();
    // LoadProps walks the list that this fills.
    _characterInfoData->Load();
    LoadProps();
}

void CharacterPropController::OnEnable() {
    _character->Event_DirectionChange.Bind(*this, &CharacterPropController::HandleDirectionChange);
}

void CharacterPropController::OnDisable() {
    if (_character) _character->Event_DirectionChange.Unbind(*this);
}

void CharacterPropController::LoadProps() {
    for (const auto& [location, id] : _characterInfoData->propSlots) {
        // Passes false because these props were just read from the save, and true would write the
        // entry again for each one.
        if (RewardDataItem* reward = id ? _rewardData->FindReward(*id) : nullptr) SetProp(location, reward, false);
    }
}

CharacterPropSlot* CharacterPropController::SetProp(CharacterPropLocation location, RewardDataItem* reward,
                                                    bool updateInfo) {
    const auto found = std::ranges::find(_propSlots, location, [](const auto& slot) { return slot->propLocation(); });
    CharacterPropSlot* slot = found != _propSlots.end() ? found->Get() : nullptr;
    if (slot) {
        // Must precede the slot's SetProp, which overwrites the reward: when B replaces A, the
        // event carries A. Putting the same reward on again releases it too.
        if (slot->reward()) Event_ReleaseReward.Raise(slot->reward());
        slot->SetProp(reward);
    }
    // The reward is dereferenced here and in the slot, so null cannot be used to take a prop off.
    if (updateInfo) _characterInfoData->SetProp(location, reward->id());
    return slot;
}

CharacterPropSlot* CharacterPropController::SetPropAndReact(CharacterPropLocation location, RewardDataItem* reward) {
    React();
    return SetProp(location, reward, true);
}

void CharacterPropController::React() {
    _character->PlayReactionSuccess(CharacterMoveDirection::None);
}

void CharacterPropController::EnablePropDragging() {
    // Handles are made once. They stay in the list after DisablePropDragging, so a later call adds
    // none.
    if (!_draggableSlots.empty()) return;
    for (const auto& slot : _propSlots) {
        auto& handle = slot->GetObject().Create("Draggable Slot").Add<CharacterDraggableProp>();
        handle.Init(*slot);
        handle.Event_Dragged.Bind(*this, &CharacterPropController::HandleSlotDragged);
        _draggableSlots.emplace_back(handle);
    }
}

void CharacterPropController::DisablePropDragging() {
    for (const auto& handle : _draggableSlots) {
        handle->CancelDrag();
        // The handle takes its dragging flag from IsEnabled() at each picture update, so later
        // updates cannot turn dragging on again.
        handle->SetEnabled(false);
    }
}

void CharacterPropController::HandleSlotDragged(CharacterDraggableProp&, CharacterPropSlot& slot,
                                                CharacterPropLocation location, RewardDataItem* reward) {
    // The slot itself still holds the reward here, and the handle empties it after these events
    // return.
    _characterInfoData->ClearProp(location);
    Event_ReleaseReward.Raise(reward);
    Event_PropDragged.Raise(slot);
}

void CharacterPropController::HandleDirectionChange(Kelvara::Core::Characters::ICharacter&,
                                                    CharacterMoveDirection direction) {
    _currentDirection = direction;
    for (const auto& slot : _propSlots) slot->SetDirection(_currentDirection);
}

}  // namespace TL::World
