/*
 * Switches between the brushes menu and the two wheels, and puts the fill and eraser tools into
 * use. Requests arrive through UpdateMenu, which hides a menu where it has to, shows the next one
 * and records its type in _currentMenuType. Choices made inside the menus come back as events of
 * the shared _data, and a colour event sends an open wheel back to the brushes. The main menu is
 * not tracked in _currentMenu, so it stays up through these changes.
 */
#include "app/content/Game-CreativeColouring/UI/UIController.h"

namespace TL::World::CreativeColoring {

namespace {

constexpr float MenuHideTime = 0.25f;

}  // namespace

void UIController::OnEnable() {
    _data->Event_ToolUpdated.Bind(*this, &UIController::HandleToolUpdated);
    _data->Event_ColorUpdated.Bind(*this, &UIController::HandleColorUpdated);
    _data->Event_Painted.Bind(*this, &UIController::HandleUserPainted);
}

void UIController::OnDisable() {
    _data->Event_ToolUpdated.Unbind(*this);
    _data->Event_ColorUpdated.Unbind(*this);
    _data->Event_Painted.Unbind(*this);
}

void UIController::ShowMenu() {
    _mainMenu->Show(0);
    UpdateMenu(UIMenuState::Brushes);
}

// Brushes, Fill and Eraser share the tools menu, so moving among them hides nothing, and Show
// leaves an open menu as it is. Going from the tools menu to a wheel, DoHideCurrentMenu returns
// 0.25 and the wheel waits that long.
void UIController::UpdateMenu(UIMenuState menu) {
    Log::Info("Update Menu: New: {} | Last: {}", EnumName(menu), EnumName(_currentMenuType));
    const float delay = IsWheelOpen() ? DoHideCurrentMenu() : 0;
    switch (menu) {
        case UIMenuState::None: break;
        case UIMenuState::Colours: DoShowMenu(*_colorMenu, DoHideCurrentMenu()); break;
        case UIMenuState::Patterns: DoShowMenu(*_patternMenu, DoHideCurrentMenu()); break;
        case UIMenuState::Brushes: DoShowMenu(*_toolsMenu, delay); break;
        case UIMenuState::Fill:
            DoShowMenu(*_toolsMenu, delay);
            SelectFill();
            break;
        case UIMenuState::Eraser:
            DoShowMenu(*_toolsMenu, delay);
            SelectEraser();
            break;
    }
    _currentMenuType = menu;
}

bool UIController::IsWheelOpen() const {
    return _currentMenuType == UIMenuState::Colours || _currentMenuType == UIMenuState::Patterns;
}

void UIController::DoShowMenu(UIControllerBase& newMenu, float delay) {
    _currentMenu = newMenu;
    newMenu.Show(delay);
}

// Clears the type first, so that IsWheelOpen is already false if SelectFill or SelectEraser cause
// a colour event; HandleColorUpdated would otherwise enter UpdateMenu again halfway through. With
// no menu open the result is 0.
float UIController::DoHideCurrentMenu() {
    _currentMenuType = UIMenuState::None;
    const auto open = std::exchange(_currentMenu, nullptr);
    if (!open) return 0;
    open->Hide(0);
    return MenuHideTime;
}

// The brush and texture are set before the states, so that whoever hears of the change finds them
// ready.
void UIController::SelectEraser() const {
    _data->brushConfig = _eraserToolInfo->brushConfig();
    _data->patternTexture = nullptr;
    _data->SetCurrentToolState(UIToolState::Eraser);
    _data->SetCurrentColorState(UIColorState::Eraser);
}

void UIController::SelectFill() const {
    _data->brushConfig = _fillToolInfo->brushConfig();
    _data->patternTexture = nullptr;
    _data->SetCurrentToolState(UIToolState::Fill);
    _data->SetCurrentColorState(UIColorState::Paint);
}

void UIController::HandleToolUpdated(UIToolState newState, UIToolState lastState) const {
    Log::Info("Tool Updated: New: {} | Last: {}", EnumName(newState), EnumName(lastState));
}

void UIController::HandleColorUpdated(UIColorState newState, UIColorState lastState) {
    Log::Info("Colour Updated: New: {} | Last: {}", EnumName(newState), EnumName(lastState));
    if (IsWheelOpen()) UpdateMenu(UIMenuState::Brushes);
}

// Unbinds itself, so only the first painting after each OnEnable brings up the button.
void UIController::HandleUserPainted() {
    _data->Event_Painted.Unbind(*this);
    _continueButton->Show();
}

}  // namespace TL::World::CreativeColoring
