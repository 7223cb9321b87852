/*
 * Runs the brushes menu: a tap on a tool button stores its brush in _data and moves the mark to
 * that button. The mark, held in _selectedTool, also follows tool changes made elsewhere, so it
 * goes away when fill, eraser or a pattern takes over. SelectNewTool and DeselectCurrentTool only
 * move the mark; the brush in use is set by whoever changes the tool.
 */
#include "app/content/Game-CreativeColouring/UI/UIControllerTools.h"

namespace TL::World::CreativeColoring {

void UIControllerTools::OnEnable() {
    for (const auto& tool : _tools) tool->Event_Selected.Bind(*this, &UIControllerTools::HandleToolSelected);
    _data->Event_DefaultsUpdate.Bind(*this, &UIControllerTools::HandleDefaultsUpdated);
    _data->Event_ColorUpdated.Bind(*this, &UIControllerTools::HandleColorUpdated);
    _data->Event_ToolUpdated.Bind(*this, &UIControllerTools::HandleToolUpdated);
    UpdateColors();
}

void UIControllerTools::OnDisable() {
    for (const auto& tool : _tools) tool->Event_Selected.Unbind(*this);
    _data->Event_DefaultsUpdate.Unbind(*this);
    _data->Event_ColorUpdated.Unbind(*this);
    _data->Event_ToolUpdated.Unbind(*this);
}

void UIControllerTools::DoShow() {
    // The base call sets the showing flag, triggers the animator and starts the help timer, so it
    // has to stay in the override.
    UIControllerBase::DoShow();
    for (const auto& tool : _tools) tool->Enable();
}

void UIControllerTools::DoHide() {
    UIControllerBase::DoHide();
    for (const auto& tool : _tools) tool->Disable();
}

void UIControllerTools::SelectNewTool(UIToolButton& tool) {
    _selectedTool = tool;
    tool.Select();
}

void UIControllerTools::DeselectCurrentTool() {
    if (const auto tool = std::exchange(_selectedTool, nullptr)) tool->Deselect();
}

void UIControllerTools::ResetToDefault() {
    // Marks the button without touching brushConfig; with no default brush the mark stays as it
    // is.
    if (UIToolButton* brush = _data->defaultBrush()) SelectNewTool(*brush);
}

void UIControllerTools::UpdateColors() const {
    for (const auto& tool : _tools) tool->SetColor(_data->pointColor->GetColor());
}

void UIControllerTools::HandleToolSelected(UIToolButton& tool) {
    _data->brushConfig = tool.info().brushConfig();
    _data->patternTexture = nullptr;
    _data->SetCurrentToolState(UIToolState::Brush);
    // Skipped when already painting, as picking a brush does not change the colour.
    if (_data->currentColorState() != UIColorState::Paint) _data->SetCurrentColorState(UIColorState::Paint);
    // Coming from Fill, the tool event may just have marked the default brush through
    // HandleToolUpdated, so that mark is taken off before the tapped tool gets its own.
    DeselectCurrentTool();
    SelectNewTool(tool);
}

void UIControllerTools::HandleToolUpdated(UIToolState newState, UIToolState lastState) {
    // Brush to Brush also clears the mark, which HandleToolSelected then puts on the tapped tool.
    if (newState != UIToolState::Brush || lastState == UIToolState::Brush) {
        DeselectCurrentTool();
    } else if (_selectedTool) {
        _selectedTool->Select();
    } else {
        ResetToDefault();
    }
}

}  // namespace TL::World::CreativeColoring
