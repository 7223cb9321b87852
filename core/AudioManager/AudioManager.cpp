/*
 * Turns bus events into work on pooled channels. A play event creates a loader; once the
 * configuration is there, the request goes by group to the music, voice or effect rule, which may
 * fade, stop or refuse before a channel is taken from the pool. Group-wide stops, fades and volume
 * changes go through ForEachChannel, which copes with callbacks that re-enter the manager. The
 * switches are read from the preferences on creation, and each change is saved and passed on to
 * the channels and the bus.
 */
#include "core/AudioManager/AudioManager.h"

#include "core/AudioManager/AudioConfigLoader.h"
#include "core/AudioManager/AudioLocalizationHelper.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/KeyValueFile.h"

namespace Kelvara::Audio {
namespace {

constexpr const char* MusicPreference = "AudioMusicOn";
constexpr const char* SfxPreference = "AudioSfxOn";
constexpr const char* VoPreference = "AudioVoOn";

constexpr float MusicFadeOut = 1;
constexpr float MusicFadeBackIn = 0.5f;
constexpr float NewMusicDelay = 0.5f;

// A preference that was never saved counts as on; a stored value other than AUDIO_ON counts as
// off.
bool ReadSwitch(const char* preference) {
    return App().GetPreferences().GetInt(preference, AudioManager::AUDIO_ON) == AudioManager::AUDIO_ON;
}

void WriteSwitch(const char* preference, bool on) {
    App().GetPreferences().SetInt(preference, on ? AudioManager::AUDIO_ON : AudioManager::AUDIO_OFF);
}

auto InGroup(AudioGroup group) {
    return [group](const AudioChannel& channel) { return channel.group() == group; };
}

// The key is moved into the test itself, so the test stays valid after the caller's string is
// gone.
auto WithKey(std::string key) {
    return [key = std::move(key)](const AudioChannel& channel) { return channel.key() == key; };
}

}  // namespace

void AudioManager::OnCreate() {
    App().Shared<AudioOutput>();  // Opens the device now, not in the middle of the first sound's frame.
    // Voice clips come from the localised table only if this finds one; otherwise they load from
    // their direct references.
    AudioLocalizationHelper::Init();
    _musicOn = ReadSwitch(MusicPreference);
    _sfxOn = ReadSwitch(SfxPreference);
    _voOn = ReadSwitch(VoPreference);
}

void AudioManager::OnEnable() {
    _audioBus->eventPlay.Bind(*this, &AudioManager::HandlePlay);
    _audioBus->eventStop.Bind(*this, &AudioManager::HandleStop);
    _audioBus->eventStopAll.Bind(*this, &AudioManager::HandleStopAll);
    _audioBus->eventFadeOutGroup.Bind(*this, &AudioManager::HandleFadeOutGroup);
    _audioBus->eventFadeOutAll.Bind(*this, &AudioManager::HandleFadeOutAll);
    _audioBus->eventSetMuteState.Bind(*this, &AudioManager::HandleSetMuteState);
    _audioBus->eventGetMuteState.Bind(*this, &AudioManager::HandleGetMuteState);
}

void AudioManager::OnDisable() {
    _audioBus->eventPlay.Unbind(*this);
    _audioBus->eventStop.Unbind(*this);
    _audioBus->eventStopAll.Unbind(*this);
    _audioBus->eventFadeOutGroup.Unbind(*this);
    _audioBus->eventFadeOutAll.Unbind(*this);
    _audioBus->eventSetMuteState.Unbind(*this);
    _audioBus->eventGetMuteState.Unbind(*this);
}

// --- Playing

void AudioManager::HandlePlay(const AudioConfigAssetReference& asset, float delay, const Callback<>& completeCallback,
                              const Callback<AudioChannel&>& startCallback) {
    if (!asset.IsValid()) {
        Log("Handle Play - Audio Config is Null");
        completeCallback();
        return;
    }
    // Each request gets a loader on an object of its own, so several configurations can load at
    // once without sharing state.
    auto& loader = GetObject().Create({}).Add<AudioConfigLoader>();
    // Both events are bound before Load is called, because Load may raise either of them before it
    // returns.
    loader.Event_LoadComplete.Bind(*this, &AudioManager::HandleConfigLoadComplete);
    loader.Event_LoadFailed.Bind(*this, &AudioManager::HandleConfigLoadFailed);
    loader.Load(std::make_shared<AudioChannelSettings>(asset, delay, completeCallback, startCallback));
}

void AudioManager::HandleConfigLoadFailed(AudioConfigLoader& loader) {
    // This request never reached a channel, so its caller is told here that it is over.
    loader.settings()->playCompleteCallback.Raise();
    loader.Destroy();
}

void AudioManager::HandleConfigLoadComplete(AudioConfigLoader& loader) {
    loader.Event_LoadComplete.Unbind(*this);
    const AudioRequest& settings = loader.settings();
    if (!loader.hasLoaded() || !loader.hasAudioConfig()) {
        Log("An Error has occured when trying to load the Audio Config!");
    } else if (!settings) {
        Log("Settings in Loader are invalid!");
    } else if (!settings->HasValidKey()) {
        // The configuration lists no clip. The request is completed here, so that its caller does
        // not wait for a sound that will not come.
        settings->playCompleteCallback.Raise();
    } else if (AudioChannel* channel = PlayByGroup(settings)) {
        // For a refused voice line, or a tune that is already playing, this is the channel of the
        // earlier sound and not a new one.
        settings->playStartCallback(*channel);
    }
    // Comes last because settings is a reference into the loader and must not be used afterwards.
    loader.Destroy();
}

AudioChannel* AudioManager::PlayByGroup(const AudioRequest& settings) {
    switch (settings->group()) {
        case AudioGroup::MUSIC: return PlayMusic(settings);
        case AudioGroup::VO: return PlayVO(settings);
        // NONE is played like an effect, with no regard to what else is sounding.
        default: return PlaySFX(settings);
    }
}

AudioChannel* AudioManager::Play(const AudioRequest& settings) {
    AudioChannel& channel = GetAvailableChannel();
    channel.Play(settings);
    return &channel;
}

AudioChannel* AudioManager::PlayMusic(const AudioRequest& settings) {
    // The match is by clip key and not by configuration, so two configurations that choose clips
    // with the same key count as the same tune.
    if (IsPlayingAsset(settings->audioKey())) {
        AudioChannel* playing = GetChannel(*settings);
        // A tune asked for again while it fades is brought back on its own channel instead of
        // being started a second time.
        if (playing->isFading()) {
            playing->FadeIn(MusicFadeBackIn);
            // The tune that was taking its place must go, or both would play on for good.
            ForEachChannel([&](const auto& other) { return other.group() == AudioGroup::MUSIC && &other != playing; },
                           [](AudioChannel& other) { other.FadeOut(MusicFadeBackIn); });
        }
        return playing;
    }
    if (IsPlayingGroup(AudioGroup::MUSIC)) {
        FadeOutAll(AudioGroup::MUSIC, MusicFadeOut);
        // Adds to the delay that the request brought along. A request with a delay of 0.2 now
        // waits 0.7, while the old tune takes 1 to fade, so the two overlap for the last 0.3.
        settings->IncreaseDelay(NewMusicDelay);
    }
    return Play(settings);
}

AudioChannel* AudioManager::PlayVO(const AudioRequest& settings) {
    if (AudioChannel* playing = IsPlaying(AudioGroup::VO)) {
        // Tested before canOverlap, so a protected line turns away even a line that is allowed to
        // overlap.
        if (playing->cannotOverride()) {
            settings->playCompleteCallback.Raise();
            return playing;
        }
        // Reaches the whole group and not just the channel found above, so lines that were
        // overlapping each other all make way.
        if (!settings->canOverlap()) StopAll(AudioGroup::VO);
    }
    return Play(settings);
}

// --- The pool

AudioChannel& AudioManager::GetAvailableChannel() {
    // Idle channels are reused first, so the pool grows only when every channel is taken.
    AudioChannel* available = FirstChannel(&AudioChannel::isAvailable);
    return available ? *available : CreateChannel();
}

AudioChannel& AudioManager::CreateChannel() {
    // The index only counts up, which keeps the object names distinct: Audio Channel 0, Audio
    // Channel 1 and so on.
    auto& channel = GetObject().Create(fmt::format("Audio Channel {}", m_channelIndex++)).Add<AudioChannel>();
    channel.audioManager = *this;
    channel.debug = _debug;
    m_channels.emplace_back(channel);
    return channel;
}

// Searches in order of creation, so the oldest channel wins when several match. The pointer is to
// the channel itself, not to its place in the vector, so it outlasts growth of the pool.
AudioChannel* AudioManager::FirstChannel(const ChannelTest& test) const {
    for (const auto& channel : m_channels) {
        if (test(*channel)) return channel.Get();
    }
    return nullptr;
}

// An action may run a completion callback that starts new sounds and grows the pool. Those sounds are left alone.
void AudioManager::ForEachChannel(const ChannelTest& test, const std::function<void(AudioChannel&)>& action) {
    // Choosing is finished before any action runs, since an action that grows m_channels would
    // invalidate an iterator over it. Holding the shared request also keeps it alive, so a new
    // request cannot turn up at the same address and pass for the old one.
    std::vector<std::pair<Ref<AudioChannel>, AudioRequest>> chosen;
    for (const auto& channel : m_channels) {
        if (test(*channel)) chosen.emplace_back(channel, channel->settings());
    }
    for (const auto& [channel, request] : chosen) {
        // Acts only if the channel still carries the request it was chosen with. Suppose A and B
        // are chosen, and the callback from stopping A stops B and starts a new sound there: B's
        // request now differs, and the new sound is spared.
        if (channel->settings() == request) action(*channel);
    }
}

AudioChannel* AudioManager::GetChannel(const AudioChannelSettings& settings) const {
    return FirstChannel(WithKey(settings.audioKey()));
}

bool AudioManager::IsPlayingAsset(const std::string& key) const {
    // An empty key means that no clip was chosen, so it must not match a channel whose key is
    // empty too.
    const AudioChannel* channel = key.empty() ? nullptr : FirstChannel(WithKey(key));
    return channel && channel->isPlaying();
}

AudioChannel* AudioManager::IsPlaying(AudioGroup group) const {
    AudioChannel* channel = FirstChannel(InGroup(group));
    return channel && channel->isPlaying() ? channel : nullptr;
}

// --- Stopping and fading

void AudioManager::Stop(const AudioConfigAssetReference& asset) {
    AudioChannel* found = FirstChannel([&](const AudioChannel& channel) {
        // Compares the configuration and not the clip, so the caller need not know which clip was
        // chosen. The null test comes first because a channel may have no request.
        return channel.settings() && channel.settings()->audioConfigAssetReference() == asset;
    });
    if (found) found->Stop();
}

void AudioManager::StopAll(AudioGroup group) {
    ForEachChannel(InGroup(group), &AudioChannel::Stop);
}

void AudioManager::StopAll() {
    Log("Stop All");
    ForEachChannel([](const AudioChannel&) { return true; }, &AudioChannel::Stop);
}

void AudioManager::FadeOutAll(AudioGroup group, float duration) {
    Log(fmt::format("Fade Out Group: {} | {}", EnumName(group), duration));
    ForEachChannel(InGroup(group), [=](AudioChannel& channel) { channel.FadeOut(duration); });
}

void AudioManager::FadeOutAll(float duration) {
    Log(fmt::format("Fade Out All: {}", duration));
    // Effects are left to run out; channels of the other groups are faded.
    ForEachChannel(std::not_fn(InGroup(AudioGroup::SFX)), [=](AudioChannel& channel) { channel.FadeOut(duration); });
}

// --- Switches

float AudioManager::GetVolume(AudioGroup group) const {
    switch (group) {
        case AudioGroup::MUSIC: return MusicVolume();
        case AudioGroup::SFX: return SFXVolume();
        // VO and NONE both end up here.
        default: return VoVolume();
    }
}

void AudioManager::HandleSetMuteState(AudioGroup group, bool mute) {
    switch (group) {
        case AudioGroup::MUSIC: return SetMusic(mute);
        case AudioGroup::SFX: return SetSFX(mute);
        case AudioGroup::VO: return SetVO(mute);
        case AudioGroup::NONE: return;
    }
}

void AudioManager::HandleGetMuteState(AudioGroup group, const Callback<bool>& callback) const {
    switch (group) {
        case AudioGroup::MUSIC: return callback(_musicOn);
        case AudioGroup::SFX: return callback(_sfxOn);
        case AudioGroup::VO: return callback(_voOn);
        // The callback is not called for NONE, so the asker needs a default of its own.
        case AudioGroup::NONE: return;
    }
}

void AudioManager::SetMusic(bool on) {
    // Has to be set before MusicVolume is read below: with _musicVolume at 0.8, the channels get
    // 0.8 when on and 0 when off. SetSFX and SetVO keep the same order.
    _musicOn = on;
    WriteSwitch(MusicPreference, on);
    ToggleVolume(AudioGroup::MUSIC, MusicVolume());
}

void AudioManager::SetSFX(bool on) {
    _sfxOn = on;
    WriteSwitch(SfxPreference, on);
    ToggleVolume(AudioGroup::SFX, SFXVolume());
}

void AudioManager::SetVO(bool on) {
    _voOn = on;
    WriteSwitch(VoPreference, on);
    ToggleVolume(AudioGroup::VO, VoVolume());
}

// Switching a group off stops nothing here: its channels are given a base volume of 0, and get the
// group's level again when it is switched on. Channels are updated before the bus announces the
// change.
void AudioManager::ToggleVolume(AudioGroup group, float volume) {
    ForEachChannel(InGroup(group), [=](AudioChannel& channel) { channel.SetBaseVolume(volume); });
    _audioBus->DispatchVolumeChange(group, volume);
}

void AudioManager::Log(std::string_view message) const {
    // The member function Log does not get in the way of Log::Info, because a name before :: is
    // looked up only among types and namespaces.
    if (_debug) Log::Info("[AudioManager] {}", message);
}

}  // namespace Kelvara::Audio
