/*
 * Runs the part of the visit in which props are put on and taken off. A prop let go over the
 * character is worn, and one let go elsewhere returns to the queue. OnEnable binds the wardrobe's
 * items at once, while dragging worn props begins half a second later in DoStart. OnDisable undoes
 * the bindings of both.
 */
#include "app/content/Game-DressingUp/States/StateInteraction.h"

namespace TL::World::GameDressingUp {

void StateInteraction::OnEnable() {
    Log::Info("[StateInteraction] Enter");
    _character = _data->character->GetObject().Get<TintlingCharacter>();
    for (const auto& item : _wardrobe->items()) {
        item->Event_PickedUp.Bind(*this, [this] { _audioBus->DispatchPlay(_sfxPickUp); });
        item->Event_Dragged.Bind(*this, &StateInteraction::HandleItemDragged);
    }
    // Not left to `DoStart`: a quick child can replace a worn prop before then.
    _data->character->Event_ReleaseReward.Bind(*this, &StateInteraction::HandleRewardReleased);
    CallAfter(0.5f, &StateInteraction::DoStart);
    _audioBus->DispatchPlay(_voInstructions);
}

void StateInteraction::DoStart() {
    // Bound before dragging is enabled, so that the first drag already has a listener.
    _data->character->Event_PropDragged.Bind(*this, &StateInteraction::HandlePropDragged);
    _data->character->EnablePropDragging();
}

void StateInteraction::OnDisable() {
    // Either may be gone when the scene is taken down, and the code below needs both.
    if (!_wardrobe || !_data->character) return;
    for (const auto& item : _wardrobe->items()) {
        item->Event_PickedUp.Unbind(*this);
        item->Event_Dragged.Unbind(*this);
    }
    _data->character->Event_PropDragged.Unbind(*this);
    _data->character->Event_ReleaseReward.Unbind(*this);
}

void StateInteraction::HandleItemDragged(DressingUpDraggableItem& item, CharacterPropLocation propLocation,
                                         RewardDataItem* reward) {
    // The finger decides, not the picture, which may hang beside it by the carrying offset.
    if (_data->character->bounds().Contains(item.pointerPosition())) {
        Wear(propLocation, reward);
    } else {
        _data->AddItem(reward);
        _audioBus->DispatchPlay(_sfxFail);
    }
}

void StateInteraction::Wear(CharacterPropLocation propLocation, RewardDataItem* reward) {
    const CharacterPropSlot* slot = _data->character->SetPropAndReact(propLocation, reward);
    if (!slot) {
        // Without a slot the prop cannot be shown, so the saved choice is undone and the reward
        // goes back to the queue.
        Log::Error("[StateInteraction] Target Slot Does not exsist: {}", EnumName(propLocation));
        // The character has saved it as worn all the same.
        _data->characterInfo->ClearProp(propLocation);
        _data->AddItem(reward);
        return;
    }
    // Moved before it plays, so that the sparkles burst from the slot that was just filled.
    _particles->GetObject().SetWorldPosition(slot->GetObject().WorldPosition());
    _particles->Play();
    _audioBus->DispatchPlay(_sfxSuccess);
    _character->PlayVO(_data->characterInfo->voSuccess());
}

void StateInteraction::HandlePropDragged(CharacterPropSlot& slot) {
    slot.ClearAll();
    _audioBus->DispatchPlay(_sfxFail);
}

}  // namespace TL::World::GameDressingUp
