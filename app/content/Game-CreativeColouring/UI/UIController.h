#pragma once

#include "app/content/Game-CreativeColouring/UI/UIControllerMenu.h"
#include "app/content/Game-CreativeColouring/UI/UIControllerTools.h"
#include "app/content/Game-CreativeColouring/UI/UIControllerWheels.h"

namespace TL::World::CreativeColoring {

enum class UIMenuState { None, Colours, Brushes, Fill, Patterns, Eraser };

/// Keeps one of the three sub-menus open, and shows the continue button once something has been painted.
class UIController final : public Component {
public:
    CreativeColouringData* _data = nullptr;
    Ref<UIControllerMenu> _mainMenu;
    Ref<UIControllerTools> _toolsMenu;
    Ref<UIControllerColors> _colorMenu;
    Ref<UIControllerPatterns> _patternMenu;
    Ref<UIToolInfo> _fillToolInfo;
    Ref<UIToolInfo> _eraserToolInfo;
    Ref<GeneralUIButton> _continueButton;

    /// Shows the main menu and the brushes.
    void ShowMenu();
    void UpdateMenu(UIMenuState menu);

    void UE_SelectTools() { UpdateMenu(UIMenuState::Brushes); }
    void UE_SelectEraser() { UpdateMenu(UIMenuState::Eraser); }
    void UE_SelectFill() { UpdateMenu(UIMenuState::Fill); }
    /// A wheel's button closes it again.
    void UE_SelectColors() { Toggle(UIMenuState::Colours); }
    void UE_SelectPatterns() { Toggle(UIMenuState::Patterns); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggle(UIMenuState wheel) { UpdateMenu(_currentMenuType == wheel ? UIMenuState::Brushes : wheel); }
    bool IsWheelOpen() const;
    void DoShowMenu(UIControllerBase& newMenu, float delay);
    /// Returns how long the next menu should wait.
    float DoHideCurrentMenu();
    void SelectEraser() const;
    void SelectFill() const;
    void HandleToolUpdated(UIToolState newState, UIToolState lastState) const;
    void HandleColorUpdated(UIColorState newState, UIColorState lastState);
    void HandleUserPainted();

    Ref<UIControllerBase> _currentMenu;
    UIMenuState _currentMenuType = UIMenuState::None;
};

}  // namespace TL::World::CreativeColoring
