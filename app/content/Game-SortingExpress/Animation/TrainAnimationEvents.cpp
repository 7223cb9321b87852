/*
 * Starts the train's sound together with its carriages' clips, and on the finish fades the sound
 * and tells the listeners.
 */
#include "app/content/Game-SortingExpress/Animation/TrainAnimationEvents.h"

namespace TL::World::Game::SortingExpress {

void TrainAnimationEvents::PlayCarriageIntroAnimation() {
    // Comes before `Roll`, so that the fade meets only older sounds and not the one that starts
    // now.
    _audioBus->DispatchFadeOut(_trainSoundGroup, 0);
    Roll("CarriageAnimation-Intro");
}

void TrainAnimationEvents::PlayCarriageOutroAnimation() {
    Roll("CarriageAnimation-Outro");
}

void TrainAnimationEvents::TrainAnimationFinished() {
    _audioBus->DispatchFadeOut(_trainSoundGroup, 0.5f);
    _trainAnimationFinishedEvent->Raise();
}

void TrainAnimationEvents::Roll(std::string_view carriageState) {
    _audioBus->DispatchPlay(_trainSound);
    for (const Ref<Animator>& carriage : _carriageAnimations) carriage->Play(carriageState);
}

}  // namespace TL::World::Game::SortingExpress
