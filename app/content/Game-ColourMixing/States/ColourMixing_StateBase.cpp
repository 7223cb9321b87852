/*
 * Plays a state's voice lines and moves its camera. PlayMultipleAudio and IsAudioFinished call
 * each other once per line, with _voCount as the position of the next one, until the list is done.
 */
#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void ColourMixing_StateBase::PlayOnShotAudio(const AudioConfigAssetReference& voReference, const Callback<>& onComplete,
                                             float delay) {
    // Keeps the generation from when the line began. DropPendingSteps raises the counter, so a
    // line that ends later no longer matches and its follow-up is skipped.
    const auto finished = [this, onComplete, generation = _generation] {
        if (generation == _generation) onComplete();
    };
    _logic->AudioBus().DispatchPlay(voReference, delay, {*this, finished});
}

void ColourMixing_StateBase::PlayMultipleAudio(const AudioList& audioClips, const Callback<>& onComplete) {
    if (audioClips.empty()) return onComplete();
    // The position may come from a longer list that was played before.
    if (_voCount >= audioClips.size()) _voCount = 0;
    PlayOnShotAudio(audioClips[_voCount++], {*this, [=, this] { IsAudioFinished(audioClips, onComplete); }});
}

void ColourMixing_StateBase::IsAudioFinished(const AudioList& audioClips, const Callback<>& onComplete) {
    if (_voCount != audioClips.size()) return PlayMultipleAudio(audioClips, onComplete);
    _voCount = 0;
    onComplete();
}

void ColourMixing_StateBase::DropPendingSteps() {
    ++_generation;
    _voCount = 0;
}

void ColourMixing_StateBase::MoveCamera(float y, float size, float seconds, Callback<> done) {
    Camera& camera = _logic->Camera();
    const float widthPerSize = camera.View().Size().x / camera._orthographicSize;
    // A view 12 wide at size 4 shows 3 units per size, so a least width of 15 raises the size to
    // 5.
    size = std::max(size, _leastViewWidth / widthPerSize);
    TweenMoveY(camera.GetObject(), y, seconds).SetEase(Ease::InOutSine);
    TweenValue(camera.GetObject(), camera._orthographicSize, size, seconds,
               {camera, [&camera](float value) { camera._orthographicSize = value; }})
        .SetEase(Ease::InOutSine)
        .OnComplete(std::move(done));
}

}  // namespace TL::World::Game::ColourMixing
