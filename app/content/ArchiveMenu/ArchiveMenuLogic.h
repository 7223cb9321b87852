#pragma once

#include <vector>

#include "app/content/ArchiveMenu/ArchiveMenuData.h"
#include "app/content/Title/TitlePathwayListItem.h"
#include "core/AudioManager/AudioBus.h"

namespace TL::World::ArchiveMenu {

/// Opens the archive and leaves it.
class ArchiveMenuLogic final : public Component {
public:
    ArchiveMenuData* _data = nullptr;
    ProfileData* _profileData = nullptr;
    GameEvent_Void* _eventSceneReady = nullptr;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _music;
    std::vector<TitlePathwayListItem> _pathways;

    void PlayMusic() { _audioBus->DispatchPlay(_music); }
    /// Asks for the hub of the child's current pathway.
    void UE_BackToPathway();

protected:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace TL::World::ArchiveMenu
