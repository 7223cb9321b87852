/*
 * Prepares the title screen while it is still hidden, announces that the scene is ready, then
 * enters the intro state.
 */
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
    // This only switches the badge on or off. Its scale stays at the zero set in OnCreate until
    // something else enlarges it.
    _newContentBadge->SetActive(App().GetPreferences().GetInt("APP_VERSION_CHANGED") > 0);
}

void TitleLogic::UE_Play() {
    LoadCurrentPathway(_pathways, *_profileData, *_eventSceneLoad);
}

}  // namespace TL::World::Title
