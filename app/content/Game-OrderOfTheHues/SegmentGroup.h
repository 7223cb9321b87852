#pragma once

#include <span>
#include <vector>

#include "app/content/Game-OrderOfTheHues/SegmentDropZone.h"

namespace TL::World::GameOrderOfTheHues {

/// The layout of one size of wheel.
class SegmentGroup final : public Component {
public:
    /// In wheel order.
    std::vector<Ref<SegmentDropZone>> _zones;

    /// The zones that are missing in this round.
    const std::vector<Ref<SegmentDropZone>>& targets() const { return _targets; }

    /// There is a hue for every zone.
    void SetHues(std::span<const CharacterType> hues);
    void SetMissingHues(std::span<const CharacterType> missingHues);
    void HideTargets();

private:
    std::vector<Ref<SegmentDropZone>> _targets;
};

}  // namespace TL::World::GameOrderOfTheHues
