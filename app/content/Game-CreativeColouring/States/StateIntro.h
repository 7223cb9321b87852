#pragma once

#include "app/content/Game-CreativeColouring/CreativeColoringLogic.h"
#include "app/content/Game-CreativeColouring/UI/UIController.h"

namespace TL::World::CreativeColoring {

/// Starts the three opening lines, shows the menus and goes straight on, so the child can paint while they are spoken.
class StateIntro final : public Component {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voTitle;
    AudioConfigAssetReference _voInstructions;
    Ref<UIController> _uiController;

    void ShowUI() { _uiController->ShowMenu(); }
    void Continue() { _logic->ContinueToDraw(); }

protected:
    void OnCreate() override { _logic = GetObject().GetInParents<CreativeColoringLogic>(); }
    void OnEnable() override;

private:
    void PlayVOInstructions();
    void PlayVOConfigIntro();

    AudioConfigAssetReference _voConfigIntro;
    Ref<CreativeColoringLogic> _logic;
};

}  // namespace TL::World::CreativeColoring
