/*
 * Reports the archive as the current scene on enabling, then on start raises the ready event and
 * begins the music; it also handles the way back.
 */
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
    LoadCurrentPathway(_pathways, *_profileData, *_eventSceneLoad);
}

}  // namespace TL::World::ArchiveMenu
