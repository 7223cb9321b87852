/*
 * Keeps the main menu's buttons in step with the tool and colour state in _data. OnEnable binds to
 * both events and then reads the present state, because changes made while the menu was disabled
 * were not heard. After that the tool event rebuilds the whole selection, while the colour event
 * adjusts only the colours button and the tints.
 */
#include "app/content/Game-CreativeColouring/UI/UIControllerMenu.h"

namespace TL::World::CreativeColoring {

void UIControllerMenu::OnEnable() {
    _data->Event_ToolUpdated.Bind(*this, &UIControllerMenu::HandleToolUpdated);
    _data->Event_ColorUpdated.Bind(*this, &UIControllerMenu::HandleColorUpdated);
    UpdateColors();
    CheckPatternsUnlocked();
    // The handler ignores its second argument, so the current state serves for both.
    HandleToolUpdated(_data->currentToolState(), _data->currentToolState());
}

void UIControllerMenu::OnDisable() {
    _data->Event_ToolUpdated.Unbind(*this);
    _data->Event_ColorUpdated.Unbind(*this);
}

void UIControllerMenu::DoShow() {
    // Staggers the buttons by their place in the list: with a delay of 0.2 the first waits 0 and
    // the third 2 * 0.2 = 0.4.
    for (std::size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->Show(float(i) * _buttonShowDelay);
}

void UIControllerMenu::DoHide() {
    for (const auto& button : _buttons) button->Hide();
}

// Reads the colour through _data->pointColor, which must be set before the menu is enabled.
void UIControllerMenu::UpdateColors() const {
    for (const auto& button : {_colorsButton, _toolsButton, _colourMagicButton}) {
        button->SetColor(_data->pointColor->GetColor());
    }
}

// Runs only from OnEnable, so a reward unlocked later shows at the next enable.
void UIControllerMenu::CheckPatternsUnlocked() const {
    _patternsButton->GetObject().SetActive(_profileData->HasUnlocked(ProfileProgressRewards::Magenta));
}

// Clears every listed button first, since Brush and Fill each light two: their own and the colours
// button, because both paint with the chosen colour.
void UIControllerMenu::HandleToolUpdated(UIToolState newState, UIToolState) const {
    for (const auto& button : _buttons) button->Deselect();
    switch (newState) {
        case UIToolState::Brush:
            _toolsButton->Select();
            _colorsButton->Select();
            break;
        case UIToolState::Fill:
            _colourMagicButton->Select();
            _colorsButton->Select();
            break;
        case UIToolState::Pattern: _patternsButton->Select(); break;
        case UIToolState::Eraser: _eraserButton->Select(); break;
    }
}

void UIControllerMenu::HandleColorUpdated(UIColorState newState, UIColorState lastState) const {
    UpdateColors();
    if (newState != UIColorState::Paint) {
        _colorsButton->Deselect();
    } else if (lastState != UIColorState::Paint) {
        _colorsButton->Select();
    }
}

}  // namespace TL::World::CreativeColoring
