/*
 * Declares the state that plays the first mix of the two side vats and waits for its animation.
 * All the colour work happens on entry, and the public handler only closes the step.
 */
#pragma once

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"

namespace TL::World::Game::ColourMixing {

/// Half of each side vat flows into the centre vat and is stirred.
class ColourMixing_State_MixColours final : public ColourMixing_StateBase {
public:
    static constexpr float CAMERA_END_YPOSITION = -0.85f;
    static constexpr float CAMERA_END_SIZE = 3.75f;
    static constexpr float CAMERA_MOVE_TIMING = 2;

    AudioList _sfxMixing;
    AudioConfigAssetReference _sfxDing;
    AudioConfigAssetReference _voWellDone;
    GameEvent_Void* _playMixAnimationEvent = nullptr;
    GameEvent_String* _updateMixButtonColour01Event = nullptr;
    GameEvent_String* _updateMixButtonColour02Event = nullptr;

    // Must be called once the mix animation ends, since the way on to GoToNextState starts here.
    void OnMixAnimationComplete();
    void GoToNextState() override { _logic->GoToAddMoreColour(); }
    void GoToPreviousState() override { _logic->GoToAddColours(); }

protected:
    void OnEnable() override;

private:
    ColourMixingColour _result;
};

}  // namespace TL::World::Game::ColourMixing
