#pragma once

#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayBase.h"
#include "engine/animation/Tween.h"

namespace TL::World::Pathway {

/// The character's house.
class ItemDisplayDressingUp final : public ItemDisplayBase {
public:
    Ref<Object> _door;

    /// Swells and shrinks without end.
    void Pulse() { TweenScale(GetObject(), GetObject()._scale * 1.1f, 0.3f).SetEase(Ease::OutSine).PingPong(); }
};

}  // namespace TL::World::Pathway
