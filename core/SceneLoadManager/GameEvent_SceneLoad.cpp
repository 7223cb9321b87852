/*
 * Carries a scene request from whoever raises the channel to the handlers bound to it, and lets a
 * listener component pass it on through an event of its own. The four arguments travel unchanged
 * all the way.
 */
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"

namespace Kelvara::Core::Loading::GameEvents {

void GameEvent_SceneLoad::Raise(const AssetReference& locationToLoad, bool showLoadingScene,
                                bool autoShowSceneWhenReady, bool removePreviousScenes) {
    // Having no handler only earns a warning; the raise below goes ahead regardless.
    if (!SceneLoadRequested.HasHandlers()) {
        Log::Warning(
            "A Scene loading was requested, but nobody picked it up. Check why there is no SceneLoadManager already "
            "present, and make sure it's listening on this Load Event channel.");
    }
    SceneLoadRequested.Raise(locationToLoad, showLoadingScene, autoShowSceneWhenReady, removePreviousScenes);
}

void GameEventListener_SceneLoad::OnEnable() {
    if (_eventSceneLoad) _eventSceneLoad->SceneLoadRequested.Bind(*this, &GameEventListener_SceneLoad::OnResponse);
}

void GameEventListener_SceneLoad::OnDisable() {
    // Unbinding goes by the listener alone, so the channel must still be the one that OnEnable
    // bound to.
    if (_eventSceneLoad) _eventSceneLoad->SceneLoadRequested.Unbind(*this);
}

void GameEventListener_SceneLoad::OnResponse(const AssetReference& sceneAssetReference, bool showLoadingScene,
                                             bool autoShowSceneWhenReady, bool removePreviousScenes) {
    onEventSceneLoadRaised.Raise(sceneAssetReference, showLoadingScene, autoShowSceneWhenReady, removePreviousScenes);
}

}  // namespace Kelvara::Core::Loading::GameEvents
