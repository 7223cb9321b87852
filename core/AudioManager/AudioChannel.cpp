/*
 * Takes one request at a time from loading to release. `Play` clears the channel and loads the
 * clip, `HandleLoadComplete` starts it at once or after the delay, and both a routine and the
 * update watch for its end. Natural ends, failures, stops and finished fades all meet in
 * `Complete`, which calls back and then lets `Release` free the channel.
 */
#include "core/AudioManager/AudioChannel.h"

#include "core/AudioManager/AudioChannelClipLoader.h"
#include "core/AudioManager/AudioManager.h"
#include "core/AudioManager/AudioPlayCounter.h"
#include "engine/audio/AudioSource.h"

namespace Kelvara::Audio {

void AudioChannel::Play(AudioRequest settings) {
    Reset();
    _settings = std::move(settings);
    _debugKey = key();
    SetState("Loading");
    Trace("Play");
    _audioSource = GetObject().GetOrAdd<AudioSource>();
    Load();
}

void AudioChannel::Reset() {
    // Routines go first, so that a delay or fade of the last request cannot act on the new one.
    StopAllRoutines();
    if (_loader) _loader->Release();
    _audioClip = nullptr;
    _settings = nullptr;
    _fadeLevel = 1;
    _released = _isChannelAvailable = _isComplete = _isPlaying = _isPaused = false;
    _fadingOut = _fadingIn = _fadeInWhenLoaded = false;
}

void AudioChannel::Load() {
    Trace("Do Loading");
    if (!_settings->HasValidKey()) {
        Warn("[ERROR] Audio Key is Null");
        // Failures call back too, so a caller waiting for the end is not left hanging.
        Complete(true);
        return;
    }
    _loader = GetObject().GetOrAdd<AudioChannelClipLoader>();
    // Bound before loading starts, so that a load that finishes at once is heard.
    _loader->Event_LoadComplete.Bind(*this, &AudioChannel::HandleLoadComplete);
    _loader->Load(*_settings);
}

void AudioChannel::HandleLoadComplete() {
    _loader->Event_LoadComplete.Unbind(*this);
    if (!_loader->hasLoaded()) {
        Warn("[ERROR] Audio Clip has not loaded");
        Complete(true);
        return;
    }
    _audioClip = _loader->audioClip();
    _audioSource->Stop();
    _audioSource->_clip = _audioClip;
    _audioSource->_loop = _settings->loop();
    SetBaseVolume(audioManager->GetVolume(group()));
    eventLoaded.Raise();

    // A listener that stopped the request during `eventLoaded` also ends up here, since releasing
    // cleared the clip; `Complete` then returns at once.
    if (!_audioClip) {
        Complete(true);
    } else if (_settings->playDelay() > 0) {
        StartRoutine(DoPlay(_settings->playDelay()));
    } else {
        StartPlayback();
    }
}

Routine AudioChannel::DoPlay(float delay) {
    _isPlaying = true;
    co_await Seconds(delay);
    StartPlayback();
}

void AudioChannel::StartPlayback() {
    _isPlaying = true;
    // Comes before the source plays, so that the first sound is already at fade level 0.
    if (_fadeInWhenLoaded) FadeIn(_fadeInDuration);
    _audioSource->Play();
    SetState("Playing");
    AudioPlayCounter::IncreaseCount(_settings->configKey());
    eventPlaying.Raise();
    _waitRoutine = StartRoutine(WaitWhilePlaying());
}

// A clip shorter than a frame is never seen to have started, so the update alone would miss its end.
Routine AudioChannel::WaitWhilePlaying() {
    while (_audioSource->IsPlaying()) co_await NextFrame();
    Complete(true);
}

void AudioChannel::OnUpdate() {
    if (!_isPlaying || _isPaused || !_audioSource || !_audioClip) return;
    if (time() > 0) _didStart = true;
    if (isDone()) Complete(true);
}

void AudioChannel::AddCallback(Callback<> callback) {
    if (_settings) _settings->playCompleteCallback.Bind(std::move(callback));
}

void AudioChannel::Complete(bool invokeCallback) {
    // The routine and the update may both see the end, and a callback may stop the channel; only
    // the first call gets past here.
    if (_isComplete) return;
    _isComplete = true;
    _isPaused = _isPlaying = false;
    StopRoutine(_waitRoutine);
    SetState("Complete");
    // The local copy keeps the request alive while its callback runs. A callback must not start a
    // new request on this same channel, because the release below would drop it.
    if (const AudioRequest request = _settings; request && invokeCallback) request->playCompleteCallback.Raise();
    eventComplete.Raise();
    StopAllRoutines();
    Release();
}

void AudioChannel::Release() {
    if (_released) return;
    Trace("Releasing");
    // Read before the settings are cleared, as the key comes from them.
    _releasedKey = key();
    _debugKey.clear();
    if (_audioSource) {
        _audioSource->Stop();
        _audioSource->_clip = nullptr;
    }
    _settings = nullptr;
    _audioClip = nullptr;
    _didStart = false;
    for (Event<>* event : {&eventLoaded, &eventPlaying, &eventPaused, &eventComplete}) event->Clear();
    if (_loader) {
        _loader->Event_LoadComplete.Unbind(*this);
        _loader->Release();
    }
    SetState({});
    // Set last, so that the channel is offered again only once it is fully cleared.
    _released = _isChannelAvailable = true;
}

void AudioChannel::Pause() {
    if (!_isPlaying || !_audioSource) return;
    _isPaused = true;
    _audioSource->Pause();
    SetState("Paused");
    eventPaused.Raise();
    // Otherwise the silence of the pause would be taken for the end of the clip.
    StopRoutine(_waitRoutine);
}

void AudioChannel::Resume() {
    if (!_isPlaying || !_isPaused) return;
    _isPaused = false;
    _audioSource->Play();
    SetState("Playing");
    eventPlaying.Raise();
    _waitRoutine = StartRoutine(WaitWhilePlaying());
}

void AudioChannel::FadeOut(float duration) {
    Log::Info("Fade Out");
    if (_fadingOut) return;
    StopRoutine(_fadeRoutine);
    _fadingIn = false;
    // A paused sound is already silent, so it ends without a fade.
    if (_isPaused) {
        Complete(true);
        return;
    }
    _fadingOut = true;
    const auto finish = [this] {
        _fadingOut = false;
        Complete(true);
    };
    _fadeRoutine = StartRoutine(Fade(duration, 0, {*this, finish}));
}

void AudioChannel::FadeIn(float duration) {
    if (_fadingIn) return;
    if (!_audioClip) {
        _fadeInWhenLoaded = true;
        _fadeInDuration = duration;
        return;
    }
    StopRoutine(_fadeRoutine);
    // A fade-out is turned round from where it stands: at 0.3 the level rises from 0.3. Otherwise
    // the fade starts from silence.
    if (!std::exchange(_fadingOut, false)) SetFadeLevel(0);
    _fadingIn = true;
    _fadeInWhenLoaded = false;
    Resume();
    _fadeRoutine = StartRoutine(Fade(duration, 1, {*this, [this] { _fadingIn = false; }}));
}

Routine AudioChannel::Fade(float duration, float target, Callback<> done) {
    const float start = _fadeLevel;
    if (!_isPlaying) co_await EndOfFrame();
    // With a duration of 1 and a fade from 1 to 0, the level is 0.75 after 0.25 seconds. A
    // duration of 0 skips the loop, and with it the division, and goes straight to the target.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += App().DeltaTime();
        SetFadeLevel(std::lerp(start, target, std::min(elapsed / duration, 1.f)));
        co_await NextFrame();
    }
    SetFadeLevel(target);
    done();
}

void AudioChannel::SetFadeLevel(float level) {
    _fadeLevel = level;
    // Three factors multiply: a group volume of 0.8, a request scale of 0.5 and a fade level of
    // 0.5 give 0.2.
    if (_settings) SetVolume(_baseVolume * _settings->volumeScale() * _fadeLevel);
}

void AudioChannel::SetBaseVolume(float volume) {
    _baseVolume = volume;
    SetFadeLevel(_fadeLevel);
}

void AudioChannel::SetVolume(float volume) {
    if (_audioSource) _audioSource->SetVolume(volume);
}

float AudioChannel::length() const {
    return _audioClip ? _audioClip->Length() : 0;
}

float AudioChannel::time() const {
    return _audioSource ? _audioSource->Time() : 0;
}

bool AudioChannel::isDone() const {
    // A source that has not begun also stands at zero, so the time counts as the end only after it
    // has been above zero. Looping sounds never end this way.
    return _audioSource && !_audioSource->_loop && _didStart && time() <= 0;
}

void AudioChannel::SetState(std::string_view state) {
    // The object's name shows the state for debugging; once the settings are gone it falls back to
    // the plain name.
    GetObject()._name =
        _settings ? fmt::format("Audio Channel | {} | {}", _settings->configKey(), state) : "Audio Channel";
}

void AudioChannel::Trace(std::string_view message) const {
    if (debug) Log::Info("[AudioChanel] {} {}", _debugKey, message);
}

void AudioChannel::Warn(std::string_view message) const {
    Log::Warning("[AudioChanel] {} {}", _debugKey, message);
}

}  // namespace Kelvara::Audio
