/*
 * Declares the component that links the queue in DressingUpData to the draggable items, following
 * the state of the visit.
 */
#pragma once

#include "app/content/Game-DressingUp/DressingUpData.h"
#include "app/content/Game-DressingUp/DressingUpDraggableItem.h"

namespace TL::World::GameDressingUp {

/// Keeps its places filled from the queue of props.
class DressingUpWardrobe final : public Component {
public:
    // Must be set before OnEnable, which uses it unchecked.
    DressingUpData* _data = nullptr;
    // Filled before OnEnable, where each item is bound. The order decides who draws from the queue
    // first and who appears first.
    std::vector<Ref<DressingUpDraggableItem>> _items;

    const std::vector<Ref<DressingUpDraggableItem>>& items() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateProps();
    void SetupProp(DressingUpDraggableItem& item, bool autoShow);
    void ShowProps();
    void HideProps();

    void HandleStateChange(State state);
    void HandlePropDragged(DressingUpDraggableItem& item, CharacterPropLocation propLocation, RewardDataItem* reward);
    void HandleRewardAdded();
    void HandleLoadFailed(DressingUpDraggableItem& item);
};

}  // namespace TL::World::GameDressingUp
