#pragma once

#include "app/core/Character/CharacterPropData.h"
#include "app/core/Data/Rewards/RewardData.h"
#include "characters/CharacterAttachment.h"
#include "characters/TintlingCharacter.h"

namespace TL::World {

/// One place on a character: loads the prop worn there and shows the picture for the way the character faces.
class CharacterPropSlot final : public Component {
public:
    /// Raised whenever the picture changes.
    Event<CharacterPropSlot&> Event_PropUpdated;
    CharacterPropLocation _propLocation = CharacterPropLocation::Head;
    Ref<Character::CharacterAttachment> _characterAttachment;

    CharacterPropLocation propLocation() const { return _propLocation; }
    /// Null while nothing is worn.
    Rewards::RewardDataItem* reward() const { return _reward; }
    Character::CharacterAttachment& attachment() const { return *_characterAttachment; }
    const SpritePtr& sprite() const { return attachment().sprite(); }
    Color color() const { return attachment().color(); }

    /// Shows the reward's prop once it has loaded. If it cannot load, the slot keeps what it showed.
    void SetProp(Rewards::RewardDataItem* reward);
    void SetDirection(CharacterMoveDirection direction);
    /// Keeps the prop and shows its front.
    void SetSprites(std::shared_ptr<CharacterPropData> prop);
    void SetSprite(const SpritePtr& sprite, const SpritePtr& trim = nullptr);
    void ClearSprite() { SetSprite(nullptr); }
    /// Forgets the reward and its prop as well.
    void ClearAll();

private:
    void HandlePropLoaded(const LoadHandle& handle);

    Rewards::RewardDataItem* _reward = nullptr;
    std::shared_ptr<CharacterPropData> _propData;
    LoadHandle _loadHandle;
};

}  // namespace TL::World
