#pragma once

#include "app/core/Character/CharacterInfoData.h"
#include "app/core/Character/CharacterPropSlot.h"
#include "engine/input/Collider2D.h"

namespace TL::World {

class CharacterDraggableProp;

/// Dresses the character on its object: in its saved outfit when it is created, and in what the child gives it later.
class CharacterPropController final : public Component {
public:
    /// A worn prop was dragged off.
    Event<CharacterPropSlot&> Event_PropDragged;
    /// A reward is no longer worn: it was replaced or dragged off.
    Event<Rewards::RewardDataItem*> Event_ReleaseReward;
    Rewards::RewardData* _rewardData = nullptr;
    std::shared_ptr<CharacterInfoData> _characterInfoData;
    std::vector<Ref<CharacterPropSlot>> _propSlots;

    /// Where, in the world, a dropped prop counts as given to the character.
    Rect bounds() const { return _collider->Bounds(); }

    /// Puts on the outfit of the info record, but for rewards that the catalogue no longer has.
    void LoadProps();
    /// Returns the slot of that place, or null when there is none. `updateInfo` saves the outfit either way.
    CharacterPropSlot* SetProp(CharacterPropLocation location, Rewards::RewardDataItem* reward, bool updateInfo);
    CharacterPropSlot* SetPropAndReact(CharacterPropLocation location, Rewards::RewardDataItem* reward);
    /// From now on the child can drag worn props off.
    void EnablePropDragging();
    /// Ends that for good. A prop that is being carried goes back on.
    void DisablePropDragging();
    void React();
    void ResetCharacterData() { _characterInfoData->Reset(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSlotDragged(CharacterDraggableProp& handle, CharacterPropSlot& slot, CharacterPropLocation location,
                           Rewards::RewardDataItem* reward);
    void HandleDirectionChange(Kelvara::Core::Characters::ICharacter& character, CharacterMoveDirection direction);

    Ref<BoxCollider2D> _collider;
    Ref<TintlingCharacter> _character;
    CharacterMoveDirection _currentDirection = CharacterMoveDirection::None;
    std::vector<Ref<CharacterDraggableProp>> _draggableSlots;
};

}  // namespace TL::World
