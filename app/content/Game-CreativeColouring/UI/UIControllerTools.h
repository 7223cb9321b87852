#pragma once

#include <vector>

#include "app/content/Game-CreativeColouring/UI/UIControllerBase.h"
#include "app/content/Game-CreativeColouring/UI/UIToolButton.h"

namespace TL::World::CreativeColoring {

/// The brushes menu. Its buttons take taps only while it is shown.
class UIControllerTools final : public UIControllerBase {
public:
    std::vector<Ref<UIToolButton>> _tools;

    void SelectNewTool(UIToolButton& tool);
    void DeselectCurrentTool();
    /// Marks the default brush.
    void ResetToDefault();
    void UpdateColors() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DoShow() override;
    void DoHide() override;

private:
    void HandleToolSelected(UIToolButton& tool);
    void HandleToolUpdated(UIToolState newState, UIToolState lastState);
    void HandleColorUpdated() const { UpdateColors(); }
    void HandleDefaultsUpdated() { ResetToDefault(); }

    Ref<UIToolButton> _selectedTool;
};

}  // namespace TL::World::CreativeColoring
