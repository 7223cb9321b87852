/*
 * Gives the train's clips one place to set off sound, carriage animators and the finish event; the
 * bus and the event must be set before a clip calls in.
 */
#pragma once

#include <vector>

#include "core/AudioManager/AudioBus.h"
#include "core/GameEvents/GameEvents.h"
#include "engine/animation/Animator.h"

namespace TL::World::Game::SortingExpress {

/// What the events of the train's clips call.
class TrainAnimationEvents final : public Component {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _trainSound;
    AudioGroup _trainSoundGroup = AudioGroup::SFX;
    std::vector<Ref<Animator>> _carriageAnimations;
    GameEvent_Void* _trainAnimationFinishedEvent = nullptr;

    void PlayCarriageIntroAnimation();
    void PlayCarriageOutroAnimation();
    void TrainAnimationFinished();

private:
    // The shared part of intro and outro, which differ in the carriages' state.
    void Roll(std::string_view carriageState);
};

}  // namespace TL::World::Game::SortingExpress
