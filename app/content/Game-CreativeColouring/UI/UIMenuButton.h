#pragma once

#include <vector>

#include "app/content/Game-CreativeColouring/UI/UIToolInfo.h"
#include "app/core/UI/GeneralUIButton.h"

namespace TL::World::CreativeColoring {

/// A button of the main menu, marked while its tool is in use.
class UIMenuButton final : public GeneralUIButton {
public:
    /// Active only while the button is selected.
    std::vector<Ref<Object>> _selectedTransforms;

    /// Null without a `UIToolInfo` on the same object.
    std::shared_ptr<PaintingBrush> brushConfig() const { return _toolInfo ? _toolInfo->brushConfig() : nullptr; }
    bool isSelected() const { return _selected; }
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

protected:
    void OnCreate() override {
        GeneralUIButton::OnCreate();
        _toolInfo = GetObject().Get<UIToolInfo>();
    }

private:
    void SetSelected(bool selected) {
        _selected = selected;
        for (const auto& mark : _selectedTransforms) mark->SetActive(selected);
    }

    Ref<UIToolInfo> _toolInfo;
    bool _selected = false;
};

}  // namespace TL::World::CreativeColoring
