/*
 * Runs the colour tray as a chain of tween callbacks. The tray slides in, the options of the
 * current mode grow one after another, and the last to finish raises the revealed event. Hiding
 * moves the tray away first, then shrinks the options and raises the hidden event. The mode stored
 * by the show call decides which options the later steps work on.
 */
#include "app/content/Game-ColourMixing/Controls/ColourOptionsPanelController.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void ColourOptionsPanelController::OnShowColourOptionsPanel(bool isCYMMode, bool isCYMEnabled) {
    _isCYMMode = isCYMMode;
    _isCYMEnabled = isCYMEnabled;
    TweenMoveY(*_panel, POSITION_ONSCREEN, SHOW_PANEL_TIMING)
        .SetEase(Ease::OutCubic)
        .OnComplete({*this, &ColourOptionsPanelController::ShowOptions});
}

void ColourOptionsPanelController::ShowOptions() {
    _cymGroup->SetActive(_isCYMMode);
    _rybGroup->SetActive(!_isCYMMode);
    for (const auto& option : Options()) {
        TweenScale(*option, 1, SHOW_COLOUR_TIMING)
            .SetDelay(_showColourOptionDelay)
            .SetEase(Ease::OutElastic)
            .OnComplete({*this, &ColourOptionsPanelController::HandleOptionPopped});
        // Three options start at 0, 0.15 and 0.3 seconds, so their one-second tweens overlap.
        _showColourOptionDelay += DELAY_INCREASE;
    }
    _showColourOptionDelay = 0;
}

void ColourOptionsPanelController::HandleOptionPopped() {
    _audioBus->DispatchPlay(_sfxColourPop);
    // With three options the first two calls return here at 1 and 2; the third goes on and resets
    // the count for the next show.
    if (++_amountOfColourOptionsRevealed < std::ssize(Options())) return;
    if (_isCYMEnabled) _swapModeButton->SetAndShowSwapModeButton(_isCYMMode);
    _amountOfColourOptionsRevealed = 0;
    _colourOptionsRevealedEvent->Raise();
}

void ColourOptionsPanelController::OnHideColourOptionsPanel() {
    TweenMoveY(*_panel, POSITION_HIDDEN, HIDE_TIMING)
        .SetEase(Ease::InCubic)
        .OnComplete({*this, &ColourOptionsPanelController::HandleHidden});
}

void ColourOptionsPanelController::HandleHidden() {
    _swapModeButton->Hide();
    for (const auto& option : Options()) TweenScale(*option, 0, 0.01f);
    _colourOptionsHiddenEvent->Raise();
}

}  // namespace TL::World::Game::ColourMixing
