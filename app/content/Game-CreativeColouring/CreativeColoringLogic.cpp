/*
 * Drives the colouring page through its states, from loading to drawing or filling and at last to
 * saving. Changes in the shared data arrive as events and are copied into the line settings.
 * Leaving goes through the save state when there is paint, and SaveComplete then leads on to the
 * next scene.
 */
#include "app/content/Game-CreativeColouring/CreativeColoringLogic.h"

namespace TL::World::CreativeColoring {

void CreativeColoringLogic::OnCreate() {
    PaintingLogic::OnCreate();
    _stateMachine = GetObject().Get<StateMachine>();
    // The data is shared and may still hold the last visit's flag, so this comes before loading
    // begins.
    _data->ForgetPainted();
    ContinueToLoad();
}

void CreativeColoringLogic::OnStart() {
    PaintingLogic::OnStart();
    PlayMusic();
}

void CreativeColoringLogic::OnEnable() {
    PaintingLogic::OnEnable();
    _data->Event_DefaultsUpdate.Bind(*this, &CreativeColoringLogic::HandleDefaultsUpdated);
    _data->Event_ToolUpdated.Bind(*this, &CreativeColoringLogic::HandleToolUpdated);
    _data->Event_ColorUpdated.Bind(*this, &CreativeColoringLogic::HandleColorUpdated);
    // A page that was still in memory has loaded already, before there was anyone to hear its defaults.
    if (_loaded) HandleDefaultsUpdated();
}

void CreativeColoringLogic::OnDisable() {
    PaintingLogic::OnDisable();
    _data->Event_DefaultsUpdate.Unbind(*this);
    _data->Event_ToolUpdated.Unbind(*this);
    _data->Event_ColorUpdated.Unbind(*this);
}

void CreativeColoringLogic::ChangeState(std::string_view state) {
    // The guard keeps a late tool event from pulling the machine out of the save state.
    if (!_saving) _stateMachine->ChangeState(state);
}

void CreativeColoringLogic::ContinueToSave() {
    // The exchange gives the old value, so a second call ends here. The state is set on the
    // machine itself, since ChangeState refuses once the flag is up.
    if (std::exchange(_saving, true)) return;
    _askedToReturn = false;
    _stateMachine->ChangeState("State-Save");
}

void CreativeColoringLogic::LoadingComplete(std::shared_ptr<PageConfig> config,
                                            std::vector<Ref<PaintingCanvasController>> canvasList,
                                            std::vector<Ref<PaintingInputReciever>> inputRecievers) {
    _pageConfig = std::move(config);
    _loaded = true;
    _canvases = std::move(canvasList);
    _inputRecievers = std::move(inputRecievers);
}

void CreativeColoringLogic::UE_SaveAndReturn() {
    // A child who is still here after the save asked to return has met a load that failed, and may try again.
    const bool isSaved = _saving && _askedToReturn;
    // A first stroke counts even while it is still under another finger.
    const bool hasPaint = _data->hasPainted() || std::ranges::any_of(_canvases, &PaintingCanvasController::HasLines);
    // With paint on the page, the first press saves. A press during the save finds _askedToReturn
    // still false and ends inside ContinueToSave. Once SaveComplete has asked to return, both
    // flags are true, and a further press tries the scene again without a second save.
    if (hasPaint && !isSaved) {
        ContinueToSave();
    } else {
        LoadNextScene();
    }
}

void CreativeColoringLogic::LoadNextScene() {
    _askedToReturn = true;
    // The _saving flag stays up after the save, so it also tells a finished game from a page left
    // unpainted.
    const bool hasWayBack = _saving ? ReturnFromFinishedGame(*this, *_activityData, *_eventSceneLoad)
                                    : ReturnToPreviousScene(*_activityData, *_eventSceneLoad);
    if (!hasWayBack) GiveUpScene();
}

void CreativeColoringLogic::HandleDefaultsUpdated() {
    _lineConfig->texture = nullptr;
    _lineConfig->brush = _data->defaultBrushConfig();
    _lineConfig->pointColor = _data->pointColor;
    _lineConfig->scale = _data->defaultBrushScale();
    _lineConfig->paintRegions = _data->defaultPaintRegions();
}

void CreativeColoringLogic::HandleToolUpdated(UIToolState newState, UIToolState) {
    // Taken over even before the page has loaded, so that the first line finds the right brush.
    _lineConfig->brush = _data->brushConfig;
    _lineConfig->texture = _data->patternTexture;
    // Until LoadingComplete has run, a tool event must not end the load state.
    if (!_loaded) return;
    // Brush, pattern and eraser all draw, and differ only in the brush and texture set above.
    if (newState == UIToolState::Fill) {
        ContinueToFill();
    } else {
        ContinueToDraw();
    }
}

void CreativeColoringLogic::HandleColorUpdated() {
    _lineConfig->pointColor = _data->pointColor;
}

}  // namespace TL::World::CreativeColoring
