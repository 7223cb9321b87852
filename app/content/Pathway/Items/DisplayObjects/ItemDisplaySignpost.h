#pragma once

#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayBase.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/render/Renderer.h"

namespace TL::World::Pathway {

/// An arrow in the colour of the pathway that it leads to.
class ItemDisplaySignpost final : public ItemDisplayBase {
public:
    Ref<SpriteRenderer> _signSpriteRenderer;
    ProfileData* _profileData = nullptr;
};

}  // namespace TL::World::Pathway
