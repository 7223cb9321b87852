#pragma once

#include "core/AudioManager/AudioPlaySettings.h"

namespace Engine {
class AudioSource;
}

namespace Kelvara::Audio {

class AudioChannelClipLoader;
class AudioManager;

/// Carries out one request after another for the audio manager: loads the clip, plays it after the delay, fades it,
/// and calls back when it is over.
class AudioChannel final : public Component {
public:
    Ref<AudioManager> audioManager;
    bool debug = false;

    /// About the current request only: they are cleared when it is released. `eventComplete` is raised for a stop too.
    Event<> eventLoading;
    Event<> eventLoaded;
    Event<> eventPlaying;
    Event<> eventPaused;
    Event<> eventComplete;

    void Play(AudioRequest settings);
    /// Ends the request without calling back.
    void Stop() { Complete(false); }
    /// Adds to the request's completion callback.
    void AddCallback(Callback<> callback);
    void Pause();
    void Resume();
    /// Ends the request, and calls back, once it is silent.
    void FadeOut(float duration);
    /// Turns a fade-out round. Before the clip has loaded, the fade waits for playback.
    void FadeIn(float duration);
    /// Ends the request, once. The channel is still taken during the callback, and free afterwards.
    void Complete(bool invokeCallback);
    void Release();

    /// The group's volume has changed. A fade goes on within the new volume, so a group that is off stays silent.
    void SetBaseVolume(float volume);
    /// Sets the source's own volume.
    void SetVolume(float volume);

    /// In seconds.
    float length() const;
    float time() const;
    /// The clip's key; empty when idle.
    std::string key() const { return _settings ? _settings->audioKey() : std::string(); }
    /// True during the delay too, but not while the clip loads.
    bool isPlaying() const { return _isPlaying; }
    bool isPaused() const { return _isPaused; }
    bool isFading() const { return _fadingOut || _fadingIn; }
    bool isAvailable() const { return _isChannelAvailable; }
    bool isDone() const;
    bool cannotOverride() const { return _settings && _settings->cannotOverride(); }
    AudioGroup group() const { return _settings ? _settings->group() : AudioGroup::NONE; }
    AudioSource* audioSource() const { return _audioSource.Get(); }
    /// Null when idle.
    const AudioRequest& settings() const { return _settings; }

protected:
    void OnUpdate() override;
    void OnDestroy() override { Release(); }

private:
    void Reset();
    void Load();
    void HandleLoadComplete();
    Routine DoPlay(float delay);
    void StartPlayback();
    Routine WaitWhilePlaying();
    Routine Fade(float duration, float target, Callback<> done);
    void SetFadeLevel(float level);
    void SetState(std::string_view state);
    void Trace(std::string_view message) const;
    void Warn(std::string_view message) const;

    std::string _debugKey;
    std::string _releasedKey;
    Ref<AudioChannelClipLoader> _loader;
    Ref<AudioSource> _audioSource;
    std::shared_ptr<AudioClip> _audioClip;
    AudioRequest _settings;
    float _baseVolume = 1;
    /// The share of the request's full volume that fades have left, from 0 to 1.
    float _fadeLevel = 1;
    bool _didStart = false;
    bool _isChannelAvailable = true;
    bool _isComplete = false;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _fadingOut = false;
    bool _fadingIn = false;
    bool _released = false;
    bool _fadeInWhenLoaded = false;
    float _fadeInDuration = 0.5f;
    RoutineId _fadeRoutine{};
    RoutineId _waitRoutine{};
};

}  // namespace Kelvara::Audio
