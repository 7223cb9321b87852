#pragma once

#include "app/core/Utils/SharedValues.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::ColourMixing {

/// How the parts of the game talk: `App().Shared<ColourMixingChannels>()`. Texts are the names of colours, vats or
/// characters. A state's listeners are on its own object, so only the active state hears anything.
struct ColourMixingChannels {
    /// Gates every tap. A handler turns it off as it acts, and the step that finishes the work turns it on again.
    BoolSO interactionIsEnabled;

    GameEvent_Void tickPressed, undoPressed;

    GameEvent_Void itemsCreated, hideRandomMachine;
    GameEvent_Bool showRandomMachineLever;

    GameEvent_Void colourOptionsRevealed, colourOptionsHidden, hideColourOptionsPanel, swapMode;
    GameEvent_String colourOptionClicked, disableColourOption, enableColourOption;

    GameEvent_String vatClicked, highlightVat, vatFilled;
    GameEvent_String updateMixButtonColour01, updateMixButtonColour02;
    GameEvent_Void mixButtonClicked, playMixAnimation, mixAnimationComplete;

    GameEvent_Bool showLevers;
    GameEvent_String showLever, hideLever, leverPulled;
    GameEvent_Void leverRevealed, leverHidden, playAddMoreAnimation, addMoreAnimationComplete;

    GameEvent_Void playCharactersEnter, playCharactersExit, charactersEntered, charactersExited;
    GameEvent_String characterClicked;
    GameEvent_Void touchVat, playColourMagicAnimation, colourMagicComplete, enableCharacters, disableCharacters;
};

}  // namespace TL::World::Game::ColourMixing
