/*
 * Gives scenery its colour once the reward is held: at once when the profile already has it on
 * creation, or with a one-second fade when the reward arrives later.
 */
#include "app/content/Pathway/Items/PathwayColouredItem.h"

#include "engine/animation/Tween.h"

namespace TL::World {

void PathwayColouredItem::OnCreate() {
    if (!_profileData) return Log::Info("[PathwayColouredItem] Profile Data is null on: {}", Name());
    if (_profileData->HasUnlocked(_targetReward)) UpdateColor(true);
}

void PathwayColouredItem::UE_RewardUnlocked(ProfileProgressRewards reward) {
    if (reward == _targetReward) UpdateColor(false);
}

void PathwayColouredItem::UpdateColor(bool forceColour) {
    // Reads the old flag while setting it, so a repeated reward cannot start the fade again.
    if (std::exchange(_hasColoured, true)) return;
    for (const auto& renderer : _renderers) {
        if (forceColour) {
            renderer->_color = _targetColor;
        } else {
            TweenColor(*renderer, _targetColor, 1).SetEase(Ease::InOutSine);
        }
    }
}

}  // namespace TL::World
