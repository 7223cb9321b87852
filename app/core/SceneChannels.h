#pragma once

#include "core/GameEvents/GameEvents.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"

namespace TL {

/// The channels of a scene change: `App().Shared<SceneChannels>()`.
struct SceneChannels {
    GameEvent_SceneLoad sceneLoad;
    /// Removes an overlay scene; raise it with the reference that loaded it.
    GameEvent_AssetReference sceneUnload;
    /// A scene has set itself up, and the loading overlay may lift.
    GameEvent_Void sceneReady;
    /// A scene cannot go on. The child is taken back to the scene before it, or failing that to the title.
    GameEvent_Void sceneGaveUp;

    GameEvent_Void loadingStarted;
    /// The scene asked for could not be loaded and the scenes on screen stay. `loadingComplete` follows.
    GameEvent_Void loadingFailed;
    GameEvent_Void loadingComplete;

    // Between the scene load manager and the loading overlay.
    GameEvent_Void showLoadingAnimation;
    GameEvent_Void hideLoadingAnimation;
    GameEvent_Void loadingAnimationReady;
    GameEvent_Void loadingAnimationComplete;
};

}  // namespace TL
