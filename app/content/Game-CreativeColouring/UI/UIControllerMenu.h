#pragma once

#include <vector>

#include "app/content/Game-CreativeColouring/UI/UIControllerBase.h"
#include "app/content/Game-CreativeColouring/UI/UIMenuButton.h"
#include "app/core/Profile/ProfileData.h"

namespace TL::World::CreativeColoring {

/// The main menu: five buttons that show which tool and colour are in use. Patterns have to be earned.
class UIControllerMenu final : public UIControllerBase {
public:
    float _buttonShowDelay = 0.2f;
    ProfileData* _profileData = nullptr;
    Ref<UIMenuButton> _colorsButton;
    Ref<UIMenuButton> _toolsButton;
    Ref<UIMenuButton> _patternsButton;
    Ref<UIMenuButton> _colourMagicButton;
    Ref<UIMenuButton> _eraserButton;
    /// In showing order.
    std::vector<Ref<UIMenuButton>> _buttons;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DoShow() override;
    void DoHide() override;

private:
    void UpdateColors() const;
    void CheckPatternsUnlocked() const;
    void HandleToolUpdated(UIToolState newState, UIToolState lastState) const;
    void HandleColorUpdated(UIColorState newState, UIColorState lastState) const;
};

}  // namespace TL::World::CreativeColoring
