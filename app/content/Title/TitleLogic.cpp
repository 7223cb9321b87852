#include "app/content/Title/TitleLogic.h"

#include "engine/storage/KeyValueFile.h"

namespace TL::World::Title {

void TitleLogic::OnCreate() {
    _stateMachine = GetObject().Get<StateMachine>();
    _tlLogo->_scale = _tlWorldLogo->_scale = _newContentBadge->_scale = {0, 0};
    _activityData->SetCurrentSceneInfo(ContentType::Title, {}, _titleSceneAssetReference, CharacterType::None);
    ShowHideNewContent();
}

void TitleLogic::OnStart() {
    _eventSceneReady->Raise();
    GotoIntroState();
}

void TitleLogic::ShowHideNewContent() {
    _newContentBadge->SetActive(App().GetPreferences().GetInt("APP_VERSION_CHANGED") > 0);
}

void TitleLogic::UE_Play() {
    const CharacterType current = _profileData->GetCurrentPathway();
    const CharacterType target = current == CharacterType::None ? CharacterType::Red : current;
    const auto pathway = std::ranges::find(_pathways, target, &TitlePathwayListItem::character);
    if (pathway == _pathways.end()) {
        Log::Error("[TitleLocic] Unable to find Pathway for: {}", EnumName(target));
        return;
    }
    Log::Info("[TitleLocic] Raising Scene Load!");
    _eventSceneLoad->Raise(pathway->sceneAssetReference, true, false, true);
}

}  // namespace TL::World::Title
