#pragma once

#include "app/content/Game-ColourMixing/Controls/ColourMixing_GenericButton_Animation.h"
#include "app/core/Utils/SharedValues.h"
#include "engine/input/PointerEvents.h"

namespace TL::World::Game::ColourMixing {

/// Base of the game's own buttons, which answer only while the interaction switch is on.
class ColourMixing_GenericButton : public Component, public IPointerHandler {
public:
    ColourMixing_GenericButton_Animation* _animator = nullptr;
    /// The part that is scaled.
    Ref<Object> _icon;
    BoolSO* _interactionIsEnabled = nullptr;

    void Show();
    void Hide();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    virtual void ButtonClicked();

private:
    bool _isClicked = false;
    /// Set while hidden.
    bool _isDisabled = false;
};

}  // namespace TL::World::Game::ColourMixing
