#pragma once

#include <vector>

#include "app/core/Profile/ProfileData.h"
#include "engine/render/Renderer.h"

namespace TL::World {

/// Scenery that takes its colour with a progress reward.
class PathwayColouredItem final : public Component {
public:
    ProfileData* _profileData = nullptr;
    CharacterType _targetCharacter = CharacterType::None;
    ProfileProgressRewards _targetReward = ProfileProgressRewards::None;
    Color _targetColor;
    std::vector<Ref<SpriteRenderer>> _renderers;

    void UE_RewardUnlocked(ProfileProgressRewards reward);
    /// Fades to the colour, or takes it at once when forced. Only the first call does anything.
    void UpdateColor(bool forceColour);

protected:
    void OnCreate() override;

private:
    bool _hasColoured = false;
};

}  // namespace TL::World
