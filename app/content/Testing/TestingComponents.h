#pragma once

#include <string>

#include "app/core/Data/ActivityData.h"
#include "app/core/Profile/ProfileData.h"
#include "app/core/SceneChannels.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/input/PointerEvents.h"

// For developers who open single scenes or try the scene loader. No path of the child's leads to them.

namespace TL {

/// Replaces every scene but the persistent managers' at once, without the scene load manager and its overlay.
void LoadSceneDirectly(const AssetReference& scene);

}  // namespace TL

class TestingBackButton final : public Engine::Component {
public:
    TL::World::ActivityData* _activityData = nullptr;

    void UE_Back() { TL::LoadSceneDirectly(_activityData->previousSceneAssetReference()); }
};

class TestingTitle final : public Engine::Component {
public:
    Engine::AssetReference _sceneGameOrderOfHues, _sceneGameCreativeColouring, _sceneGameDressingUp, _sceneGamePathway;

    void LoadGameOrderHues() { TL::LoadSceneDirectly(_sceneGameOrderOfHues); }
    void LoadGameCreativeColouring() { TL::LoadSceneDirectly(_sceneGameCreativeColouring); }
    void LoadGameDressup() { TL::LoadSceneDirectly(_sceneGameDressingUp); }
    void LoadPathway() { TL::LoadSceneDirectly(_sceneGamePathway); }
};

namespace Dorv {

/// Keeps the profile within a debugger's reach.
class DebugSave final : public Engine::Component {
public:
    TL::ProfileData* _profileSO = nullptr;
};

}  // namespace Dorv

namespace Kelvara::Core::Loading::Example {

/// Tries the scene loader on a scene that never says it is ready. It must outlive the scene that it replaces.
class ExampleMenu final : public Component {
public:
    TL::GameEvent_SceneLoad* _gameEventSceneLoad = nullptr;
    TL::GameEvent_Void* _gameEventSceneReady = nullptr;
    AssetReference _gameScene;
    AssetReference _menuScene;

    void UE_LoadGame();
    void UE_LoadGameNoLoader() {}
    void UE_UnloadScene() {}

private:
    void DispatchFakeSceneReady() { _gameEventSceneReady->Raise(); }
};

}  // namespace Kelvara::Core::Loading::Example

namespace TL::World {

/// Plays a sound as soon as its scene starts.
class TestColdStart final : public Component {
public:
    AudioConfigAssetReference _audioFile;
    AudioBus* _audioBus = nullptr;

protected:
    void OnStart() override { _audioBus->DispatchPlay(_audioFile); }
};

/// Marks the test menu.
class TestingLoadMenu final : public Component {};

namespace CreativeColoring::Testing {

/// Opens an activity on one record.
class TestingSceneSelectionButton final : public Component, public IPointerHandler {
public:
    AssetReferenceDataConfigActivity _activityConfig;
    ActivityData* _activityData = nullptr;
    std::string _targetScene = "Scene-Game-";
    AssetReference _sceneRef;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace CreativeColoring::Testing

}  // namespace TL::World
