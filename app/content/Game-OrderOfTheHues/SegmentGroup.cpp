/*
 * Hands a round's hues to the zones by position, and finds the missing ones by colour.
 */
#include "app/content/Game-OrderOfTheHues/SegmentGroup.h"

#include <algorithm>

namespace TL::World::GameOrderOfTheHues {

void SegmentGroup::SetHues(std::span<const CharacterType> hues) {
    for (std::size_t i = 0; i < _zones.size(); ++i) _zones[i]->SetHue(hues[i]);
}

void SegmentGroup::SetMissingHues(std::span<const CharacterType> missingHues) {
    _targets.clear();
    for (const CharacterType hue : missingHues) {
        // The search goes by the characters that SetHues gave out, so that must run first for the
        // round. A hue that is not on the wheel is skipped.
        const auto zone = std::ranges::find(_zones, hue, &SegmentDropZone::character);
        if (zone == _zones.end()) continue;
        (*zone)->SetIsMissing(true);
        _targets.push_back(*zone);
    }
}

void SegmentGroup::HideTargets() {
    for (const auto& zone : _targets) {
        if (zone->isMissing()) zone->Hide();
    }
}

}  // namespace TL::World::GameOrderOfTheHues
