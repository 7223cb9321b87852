/*
 * Declares the state in which two characters tint the finished mix. Scene events call its public
 * handlers in turn: characters entered, character clicked, animation complete, characters exited.
 * The colour fields carry one tap from its click to the end of its animation, and on to a possible
 * undo.
 */
#pragma once

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/core/UI/GeneralUIButton.h"

namespace TL::World::Game::ColourMixing {

/// Black or White moves the mix one step darker or lighter, and undo brings it back. A record may leave this out.
class ColourMixing_State_BlackAndWhite final : public ColourMixing_StateBase {
public:
    static constexpr float CAMERA_INTRO_MOVE_TIMING = 1.5f;
    static constexpr float CAMERA_INTRO_END_YPOSITION = -0.85f;
    static constexpr float CAMERA_INTRO_END_SIZE = 3.5f;

    AudioGroup _voGroup = AudioGroup::VO;
    AudioList _voTapTheCharacters;
    AudioConfigAssetReference _voWellDone;
    AudioConfigAssetReference _voUndoPrompt;
    AudioConfigAssetReference _sfxCharactersEnter, _sfxCharactersExit, _sfxColourMagic;
    Ref<GeneralUIButton> _skipStateButton;
    Ref<GeneralUIButton> _undoButton;
    // Undo and the tick are ignored while this is false, and each clears it as it starts.
    BoolSO* _interactionIsEnabled = nullptr;
    GameEvent_Void* _playCharactersEnterEvent = nullptr;
    GameEvent_Void* _playCharactersExitEvent = nullptr;
    GameEvent_Void* _touchVatEvent = nullptr;
    GameEvent_Void* _playColourMagicAnimationEvent = nullptr;
    GameEvent_Void* _enableCharactersEvent = nullptr;
    // Raised once the mix has left its base colour, so that undo is the step on offer until the
    // base is back.
    GameEvent_Void* _disableCharactersEvent = nullptr;

    void OnCharactersEntered();
    void OnCharacterClicked(const std::string& characterName);
    void OnColourMagicComplete();
    void OnUndoClicked();
    void OnSkipState();
    // The next state waits for the characters to be gone, so the tick alone does not change state.
    void OnCharactersExited() { GoToNextState(); }
    void GoToNextState() override { _logic->GoToReveal(); }
    void GoToPreviousState() override { _logic->GoToAddMoreColour(); }

protected:
    void OnEnable() override;

private:
    void BringCharactersIn();
    void PrepareMix(ColourMixingColourName added);
    void PlayColourMagic();

    /// What the centre vat held when the state began.
    ColourMixingColour _baseColour;
    ColourMixingColourName _clickedColour = ColourMixingColourName::NoResult;
    ColourMixingColourName _undoColour = ColourMixingColourName::NoResult;
    // Written by PrepareMix and put into the centre vat when the animation completes; until then
    // the vat keeps its old colour.
    ColourMixingColour _result;
};

}  // namespace TL::World::Game::ColourMixing
