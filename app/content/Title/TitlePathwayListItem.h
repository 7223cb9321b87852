#pragma once

#include <vector>

#include "app/core/Profile/ProfileData.h"
#include "app/core/SceneChannels.h"

namespace TL::World {

/// A pathway's colour and its hub scene.
struct TitlePathwayListItem {
    CharacterType character = CharacterType::None;
    AssetReference sceneAssetReference;
};

std::vector<TitlePathwayListItem> AllPathways();

/// Asks for the hub of the child's current pathway, or Red's when there is none yet. One that `pathways` lacks is
/// logged.
void LoadCurrentPathway(const std::vector<TitlePathwayListItem>& pathways, const ProfileData& profile,
                        GameEvent_SceneLoad& sceneLoad);

}  // namespace TL::World
