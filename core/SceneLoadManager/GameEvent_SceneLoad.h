#pragma once

#include "core/Core.h"

namespace Kelvara::Core::Loading::GameEvents {

using ResponseEvent_SceneLoad = Event<const AssetReference&, bool, bool, bool>;

/// The channel on which scenes are asked for.
class GameEvent_SceneLoad final : public DataAsset {
public:
    ResponseEvent_SceneLoad SceneLoadRequested;

    /// An ordinary scene change is (scene, true, false, true); an overlay is (scene, false, true, false).
    void Raise(const AssetReference& locationToLoad, bool showLoadingScene, bool autoShowSceneWhenReady,
               bool removePreviousScenes);
};

/// Passes scene requests to `onEventSceneLoadRaised` while it is enabled.
class GameEventListener_SceneLoad final : public Component {
public:
    explicit GameEventListener_SceneLoad(GameEvent_SceneLoad* channel = nullptr) : _eventSceneLoad(channel) {}

    GameEvent_SceneLoad* _eventSceneLoad;
    ResponseEvent_SceneLoad onEventSceneLoadRaised;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResponse(const AssetReference& sceneAssetReference, bool showLoadingScene, bool autoShowSceneWhenReady,
                    bool removePreviousScenes);
};

}  // namespace Kelvara::Core::Loading::GameEvents

namespace TL {
using namespace Kelvara::Core::Loading::GameEvents;
}
