#include "app/content/ArchiveMenu/ArchiveMenuLogic.h"

#include <algorithm>

namespace TL::World::ArchiveMenu {

void ArchiveMenuLogic::OnEnable() {
    _data->activityData().SetCurrentSceneInfo(ContentType::ArchiveMenu, {}, _data->sceneAssetReference(),
                                              CharacterType::None);
}

void ArchiveMenuLogic::OnStart() {
    _eventSceneReady->Raise();
    PlayMusic();
}

void ArchiveMenuLogic::UE_BackToPathway() {
    const CharacterType current = _profileData->GetCurrentPathway();
    const CharacterType target = current == CharacterType::None ? CharacterType::Red : current;
    const auto pathway = std::ranges::find(_pathways, target, &TitlePathwayListItem::character);
    if (pathway == _pathways.end()) return Log::Error("[TitleLocic] Unable to find Pathway for: {}", EnumName(target));

    Log::Info("[TitleLocic] Raising Scene Load!");
    _eventSceneLoad->Raise(pathway->sceneAssetReference, true, false, true);
}

}  // namespace TL::World::ArchiveMenu
