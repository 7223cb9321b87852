#pragma once

#include <vector>

#include "app/content/Pathway/PathwayUserControlHelp.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/navigation/CameraFollow.h"

namespace TL::World::Pathway {

/// Base of the entry states: shows the hub, speaks a list of lines and hands over to the child.
class StateIntroBase : public Component {
public:
    PathwayData* _pathwayData = nullptr;
    ProfileData* _profileData = nullptr;
    Ref<CameraFollow> _cameraController;
    Ref<PathwayUserControlHelp> _help;
    AudioBus* _audioBus = nullptr;
    std::vector<AudioConfigAssetReference> _vo;
    GameEvent_Void* _eventSceneLoaded = nullptr;
    GameEvent_Void* _eventNext = nullptr;

    /// Hears loading-complete, which overlays and failed loads raise too. Only the first starts the entry.
    virtual void UE_SceneTransitionComplete();

    virtual void SetCharacterPosition(Vec3 position);
    void SetCharacterPosition() { _cameraController->CentreOnTargets(); }
    void ShowCharacter() { _pathwayData->character->PlayPopIn(); }
    void StartVO();
    /// Speaks the lines that are left, then calls `VOComplete`.
    void PlayVO();
    void HandleVOComplete();
    void Continue() { _eventNext->Raise(); }
    void RaiseSceneLoadedEvent() { _eventSceneLoaded->Raise(); }

protected:
    StateIntroBase() = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStart();
    virtual void VOComplete() { Continue(); }

    /// True once for each entry.
    bool TakeStart() { return !std::exchange(_hasStarted, true); }

private:
    int _voIndex = 0;
    bool _hasStarted = false;
};

}  // namespace TL::World::Pathway
