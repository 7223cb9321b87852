#pragma once

#include <vector>

#include "core/AudioManager/AudioBus.h"
#include "core/LipSync/LipSyncRenderers.h"

namespace Engine {
class Animator;
}

namespace Kelvara::LipSync {

/// Speaks a character's lines through the audio bus, and moves its mouth with the one that is playing. A line without
/// mouth shapes plays as plain voice-over. The mouth rests when its line ends or is stopped.
class LipSyncController final : public Component {
public:
    static constexpr const char* ANIMATOR_IS_SPEAKING = "IsSpeaking";
    static constexpr const char* ANIMATOR_LIPSYNC_SPEAK = "LipSync-Speak";

    /// When not set, the object's own, if it has one.
    Ref<Animator> _animator;
    Audio::AudioBus* _audioBus = nullptr;
    std::vector<Ref<LipSyncRendererBase>> _lipSyncRenderers;
    /// Shows the same shapes. Links must not form a ring.
    Ref<LipSyncController> _linkedController;

    /// The callbacks are those of `AudioBus::DispatchPlay`, except that a refused line never calls `startCallback`. A
    /// line whose mouth shapes are still being looked up is given up for this one, callbacks and all; a reference to
    /// no known sound calls `completeCallback` at once.
    void PlayVO(const Audio::AudioConfigAssetReference& asset, float delay = 0, Callback<> completeCallback = {},
                Callback<Audio::AudioChannel&> startCallback = {});
    /// Speaks one of the lines, at random.
    void PlayVO(const std::vector<Audio::AudioConfigAssetReference>& configReferences, float delay = 0,
                Callback<> completeCallback = {}, Callback<Audio::AudioChannel&> startCallback = {});

    void LinkController(LipSyncController& linkedController) { _linkedController = linkedController; }
    void ClearLinkedController() { _linkedController = nullptr; }
    /// On every renderer, and down the chain of linked controllers.
    void SetFrame(LipSyncPhonetic phonetic);

    const std::vector<Ref<LipSyncRendererBase>>& renderers() const { return _lipSyncRenderers; }

protected:
    void OnCreate() override { Initialise(); }
    void OnUpdate() override;

private:
    struct Line;
    using LinePtr = std::shared_ptr<Line>;

    void Initialise();
    /// Forgets the line being looked up, if any.
    void DropPendingLine();
    void HandleConfigLoaded(const LinePtr& line);
    void HandleDataLoaded(const LinePtr& line);
    void DoPlay(const LinePtr& line);
    void HandleStart(const LinePtr& line, Audio::AudioChannel& channel);
    void HandleEnd(const LinePtr& line);
    void ShowSpan(int id);
    void Rest();

    bool _initalised = false;
    /// The line whose mouth shapes are still being looked up.
    LinePtr _pendingLine;
    /// The line that the mouth follows.
    LinePtr _currentLine;
    Ref<Audio::AudioChannel> _audioChannel;
    int _currentFrameID = 0;
};

}  // namespace Kelvara::LipSync
