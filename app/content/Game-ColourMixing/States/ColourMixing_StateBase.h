#pragma once

#include <vector>

#include "app/content/Game-ColourMixing/ColourMixing_Logic.h"

namespace TL::World::Game::ColourMixing {

using AudioList = std::vector<AudioConfigAssetReference>;

/// Base of every state. A line may well end after its state was left; what was to follow it is then dropped.
class ColourMixing_StateBase : public Component {
public:
    Ref<ColourMixing_Logic> _logic;
    /// How much of the workshop's width must stay in view. On a screen too narrow for that, the camera keeps further
    /// back.
    float _leastViewWidth = 0;

    virtual void GoToNextState() { Log::Info("NEXT"); }
    virtual void GoToPreviousState() { Log::Info("BACK"); }

    void PlayOnShotAudio(const AudioConfigAssetReference& voReference, const Callback<>& onComplete = {},
                         float delay = 0);
    /// Plays the lines one after another; an empty list completes at once. A line that is faded out counts as
    /// finished. All the lists of a state share one position.
    void PlayMultipleAudio(const AudioList& audioClips, const Callback<>& onComplete = {});

protected:
    /// Whatever was to follow the lines now playing no longer does.
    void DropPendingSteps();
    void FadeVoice(AudioGroup group, float seconds) const { _logic->AudioBus().DispatchFadeOut(group, seconds); }
    /// Moves and zooms the camera.
    void MoveCamera(float y, float size, float seconds, Callback<> done = {});
    void OnDisable() override { DropPendingSteps(); }

private:
    void IsAudioFinished(const AudioList& audioClips, const Callback<>& onComplete);

    std::size_t _voCount = 0;
    /// Counts the calls of `DropPendingSteps`, so that a line can tell whether it has been given up on.
    int _generation = 0;
};

}  // namespace TL::World::Game::ColourMixing
