#pragma once

#include "app/content/Game-ColourMixing/Controls/ColourMixing_GenericButton.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/ui/Image.h"

namespace TL::World::Game::ColourMixing {

/// Swaps between paints and inks, and shows the set that it would bring.
class ColourOptions_ModeButton final : public ColourMixing_GenericButton {
public:
    Ref<Image> _iconSprite;
    SpritePtr _cymSprite;
    SpritePtr _rybSprite;
    GameEvent_Void* _swapModeEvent = nullptr;

    void SetAndShowSwapModeButton(bool isCYMMode) {
        _iconSprite->_sprite = isCYMMode ? _rybSprite : _cymSprite;
        Show();
    }
    void ButtonClicked() override { _swapModeEvent->Raise(); }

protected:
    void OnCreate() override { Hide(); }
};

}  // namespace TL::World::Game::ColourMixing
