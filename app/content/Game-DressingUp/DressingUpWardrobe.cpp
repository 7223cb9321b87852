/*
 * Fills the items from the queue in the shared data and shows or hides them as the visit changes
 * state. Setup loads the props unseen, Interaction pops them in, and Complete shrinks them away.
 * In between, an item that is let go takes the next reward at once, and a place left empty is
 * tried again when a reward is added.
 */
#include "app/content/Game-DressingUp/DressingUpWardrobe.h"

namespace TL::World::GameDressingUp {

namespace {

/// Seconds from one item to the next.
constexpr float Stagger = 0.1f;

}  // namespace

void DressingUpWardrobe::OnEnable() {
    _data->Event_StateChage.Bind(*this, &DressingUpWardrobe::HandleStateChange);
    _data->Event_RewardAdded.Bind(*this, &DressingUpWardrobe::HandleRewardAdded);
    for (const auto& item : _items) {
        item->Event_Dragged.Bind(*this, &DressingUpWardrobe::HandlePropDragged);
        item->Event_LoadFailed.Bind(*this, &DressingUpWardrobe::HandleLoadFailed);
    }
}

void DressingUpWardrobe::OnDisable() {
    _data->Event_StateChage.Unbind(*this);
    _data->Event_RewardAdded.Unbind(*this);
    for (const auto& item : _items) {
        // An item may already be gone when the scene is taken down.
        if (!item) continue;
        item->Event_Dragged.Unbind(*this);
        item->Event_LoadFailed.Unbind(*this);
    }
}

void DressingUpWardrobe::HandleStateChange(State state) {
    switch (state) {
        case State::Setup: CreateProps(); break;
        case State::Interaction: ShowProps(); break;
        case State::Complete: HideProps(); break;
        default: break;
    }
}

void DressingUpWardrobe::CreateProps() {
    for (const auto& item : _items) {
        // Set once for the visit: a later SetProp changes the picture but not this colour.
        item->SetColor(_data->characterColor());
        SetupProp(*item, false);
    }
}

void DressingUpWardrobe::SetupProp(DressingUpDraggableItem& item, bool autoShow) {
    if (RewardDataItem* reward = _data->RemoveItem()) {
        item.SetProp(reward, autoShow);
    } else {
        // An empty queue leaves the item without a reward, which is how HandleRewardAdded
        // recognises a place to fill.
        item.ClearProp();
    }
}

void DressingUpWardrobe::ShowProps() {
    // With six items the last one starts after 0.5 seconds.
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->Show(float(i) * Stagger);
}

void DressingUpWardrobe::HideProps() {
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->Hide(float(i) * Stagger);
}

void DressingUpWardrobe::HandlePropDragged(DressingUpDraggableItem& item, CharacterPropLocation, RewardDataItem*) {
    SetupProp(item, true);
}

void DressingUpWardrobe::HandleRewardAdded() {
    for (const auto& item : _items) {
        if (!item->reward()) SetupProp(*item, true);
    }
}

// Trying again at once would never end for a prop that is damaged.
void DressingUpWardrobe::HandleLoadFailed(DressingUpDraggableItem& item) {
    // The reward has to be read before ClearProp sets it to null.
    _data->PostponeItem(item.reward());
    item.ClearProp();
}

}  // namespace TL::World::GameDressingUp
