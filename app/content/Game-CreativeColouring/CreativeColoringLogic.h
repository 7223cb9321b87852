#pragma once

#include <memory>
#include <vector>

#include "app/content/Game-CreativeColouring/CreativeColouringData.h"
#include "app/core/Data/ActivityFrame.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/scene/StateMachine.h"
#include "painting/Drawing/PaintingLogic.h"

namespace TL::World::CreativeColoring {

/// The colouring game's driver: the painting root, with the states as its children. It turns the chosen tool and colour
/// into the settings of new lines, and into the draw or the fill state.
class CreativeColoringLogic final : public PaintingLogic {
public:
    ActivityData* _activityData = nullptr;
    CreativeColouringData* _data = nullptr;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _music;

    /// Null until the page is loaded.
    const PageConfig* pageConfig() const { return _pageConfig.get(); }
    PaintingCanvasController* firstCanvas() const { return _canvases.empty() ? nullptr : _canvases.front().Get(); }
    /// The child has chosen to go.
    bool IsLeaving() const { return _saving || _askedToReturn; }

    /// Once saving has begun, these do nothing.
    void ContinueToLoad() { ChangeState("State-Load"); }
    void ContinueToIntro() { ChangeState("State-Intro"); }
    void ContinueToDraw() { ChangeState("State-Draw"); }
    void ContinueToFill() { ChangeState("State-Fill"); }
    void ContinueToDisabled() { ChangeState("State-Disabled"); }
    void ContinueToSave();

    void LoadingComplete(std::shared_ptr<PageConfig> config, std::vector<Ref<PaintingCanvasController>> canvasList,
                         std::vector<Ref<PaintingInputReciever>> inputRecievers);
    /// Leaves: by way of the save state if anything was painted, else at once.
    void UE_SaveAndReturn();
    void SaveComplete() { LoadNextScene(); }
    void LoadNextScene();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeState(std::string_view state);
    void PlayMusic() const { _audioBus->DispatchPlay(_music); }
    void HandleDefaultsUpdated();
    void HandleToolUpdated(UIToolState newState, UIToolState lastState);
    void HandleColorUpdated();

    Ref<StateMachine> _stateMachine;
    std::shared_ptr<PageConfig> _pageConfig;
    bool _loaded = false;
    bool _saving = false;
    bool _askedToReturn = false;
};

}  // namespace TL::World::CreativeColoring
