#pragma once

#include "app/content/Pathway/Items/DisplayObjects/ItemDisplayBase.h"
#include "app/content/Pathway/Items/ItemColourMagic.h"
#include "app/core/Profile/ProfileData.h"

namespace TL::World::Pathway {

/// A thing that sleeps, pale grey, until it is touched.
class ItemDisplayFavouriteThing final : public ItemDisplayBase {
public:
    static constexpr std::string_view ANIMATOR_TIMEOUT = "timeout";
    static constexpr std::string_view ANIMATOR_SILLY = "silly";
    static constexpr std::string_view ANIMATOR_WAKEUP = "wakeup";

    ProfileData* _profileData = nullptr;

    void Init(bool completed) override;
    void Interaction() override;
    /// Brings out a silly thing that was hidden.
    void UE_OnProgressReward(ProfileProgressRewards reward);

protected:
    void OnEnable() override;

private:
    void ColourMagic(bool instant);
    void OnColourMagicComplete();

    Ref<ItemColourMagic> _colourMagic;
    Ref<Animator> _animator;
};

}  // namespace TL::World::Pathway
