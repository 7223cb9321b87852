/*
 * Pairs each character colour with its hub scene and requests the hub that matches the child's
 * profile.
 */
#include "app/content/Title/TitlePathwayListItem.h"

namespace TL::World {

std::vector<TitlePathwayListItem> AllPathways() {
    std::vector<TitlePathwayListItem> pathways;
    for (const CharacterType colour : EnumValues<CharacterType>()) {
        // Red becomes "Pathway-Red", so the hub scenes must be registered under names of this
        // form. None has no hub.
        if (colour != CharacterType::None) pathways.push_back({colour, fmt::format("Pathway-{}", EnumName(colour))});
    }
    return pathways;
}

void LoadCurrentPathway(const std::vector<TitlePathwayListItem>& pathways, const ProfileData& profile,
                        GameEvent_SceneLoad& sceneLoad) {
    const CharacterType current = profile.GetCurrentPathway();
    const CharacterType target = current == CharacterType::None ? CharacterType::Red : current;
    const auto pathway = std::ranges::find(pathways, target, &TitlePathwayListItem::character);
    // Returns without raising the event, so no load is requested.
    if (pathway == pathways.end()) return Log::Error("[TitleLocic] Unable to find Pathway for: {}", EnumName(target));
    Log::Info("[TitleLocic] Raising Scene Load!");
    sceneLoad.Raise(pathway->sceneAssetReference, true, false, true);
}

}  // namespace TL::World
