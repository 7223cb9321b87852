#pragma once

#include <vector>

#include "app/content/Game-ColourMixing/Controls/ColourOptions_ModeButton.h"
#include "core/AudioManager/AudioBus.h"

namespace TL::World::Game::ColourMixing {

/// The tray of paints or inks, which slides down from the top of the screen and pops them up one by one.
class ColourOptionsPanelController final : public Component {
public:
    static constexpr float DELAY_INCREASE = 0.15f;
    static constexpr float POSITION_ONSCREEN = 0;
    static constexpr float SHOW_PANEL_TIMING = 1;
    static constexpr float SHOW_COLOUR_TIMING = 1;
    static constexpr float POSITION_HIDDEN = 230;
    static constexpr float HIDE_TIMING = 0.5f;

    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxColourPop;
    Ref<Object> _panel;
    Ref<Object> _rybGroup;
    std::vector<Ref<Object>> _rybColourOptions;
    Ref<Object> _cymGroup;
    std::vector<Ref<Object>> _cymColourOptions;
    Ref<ColourOptions_ModeButton> _swapModeButton;
    GameEvent_Void* _colourOptionsRevealedEvent = nullptr;
    GameEvent_Void* _colourOptionsHiddenEvent = nullptr;

    /// The swap button comes with the last option, and only when inks are enabled.
    void OnShowColourOptionsPanel(bool isCYMMode, bool isCYMEnabled);
    void OnHideColourOptionsPanel();

private:
    const std::vector<Ref<Object>>& Options() const { return _isCYMMode ? _cymColourOptions : _rybColourOptions; }
    void ShowOptions();
    void HandleOptionPopped();
    void HandleHidden();

    bool _isCYMEnabled = false;
    bool _isCYMMode = false;
    int _amountOfColourOptionsRevealed = 0;
    float _showColourOptionDelay = 0;
};

}  // namespace TL::World::Game::ColourMixing
