#pragma once

#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayBase.h"
#include "app/content/Pathway/Items/ItemColourMagic.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::Pathway {

/// A stand with the picture of a game or a video on it.
class ItemDisplayPlinth final : public ItemDisplayBase {
public:
    /// One state for each picture, such as "Icon-GameSortingExpress".
    Ref<StateMachine> _icons;
    std::vector<Ref<SpriteRenderer>> _iconColorOverlays;

    void Init(bool completed) override;
    void Interaction() override;

protected:
    void OnEnable() override;

private:
    void SetIconState();
    void ColourMagic(bool instant);
    void OnColourMagicComplete() { _colourMagic->Event_Complete.Unbind(*this); }

    Ref<ItemColourMagic> _colourMagic;
    Ref<Object> _activeIcon;
};

}  // namespace TL::World::Pathway
