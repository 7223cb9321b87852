/*
 * Holds a pool of channels and three group switches, and ties both to the audio bus. The stop and
 * fade handlers pass straight on to the methods that do the work, while a play request first waits
 * for an AudioConfigLoader and returns through one of its two events. A play method gives back the
 * channel that carries the sound, which may be one that was already playing.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/AudioManager/AudioBus.h"
#include "core/AudioManager/AudioChannel.h"

namespace Kelvara::Audio {

// A forward declaration is enough, as the handlers take the loader by reference.
class AudioConfigLoader;

/// Serves the audio bus, while it is enabled, from a pool of channels. Music cross-fades; a voice line replaces the one
/// that is playing unless either says otherwise; effects simply play. Each group's switch is kept in the preferences.
class AudioManager final : public Component {
public:
    static constexpr int AUDIO_ON = 1;
    static constexpr int AUDIO_OFF = 0;

    bool _debug = false;
    // Must be set before the component is enabled, since OnEnable binds to it.
    AudioBus* _audioBus = nullptr;
    // A group's level while its switch is on. Switching the group off leaves the level as it is,
    // so it comes back unchanged.
    float _musicVolume = 1;
    float _sfxVolume = 1;
    float _voVolume = 1;

    /// 0 for a group that is switched off.
    float MusicVolume() const { return _musicOn ? _musicVolume : 0; }
    float SFXVolume() const { return _sfxOn ? _sfxVolume : 0; }
    float VoVolume() const { return _voOn ? _voVolume : 0; }
    float GetVolume(AudioGroup group) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using ChannelTest = std::function<bool(const AudioChannel&)>;

    void HandlePlay(const AudioConfigAssetReference& asset, float delay, const Callback<>& completeCallback,
                    const Callback<AudioChannel&>& startCallback);
    void HandleStop(const AudioConfigAssetReference& asset) { Stop(asset); }
    void HandleStopAll(AudioGroup group) { StopAll(group); }
    void HandleFadeOutGroup(AudioGroup group, float duration) { FadeOutAll(group, duration); }
    void HandleFadeOutAll(float duration) { FadeOutAll(duration); }
    void HandleSetMuteState(AudioGroup group, bool mute);
    void HandleGetMuteState(AudioGroup group, const Callback<bool>& callback) const;
    void HandleConfigLoadComplete(AudioConfigLoader& loader);
    void HandleConfigLoadFailed(AudioConfigLoader& loader);

    AudioChannel* PlayByGroup(const AudioRequest& settings);
    AudioChannel* Play(const AudioRequest& settings);
    AudioChannel* PlaySFX(const AudioRequest& settings) { return Play(settings); }
    AudioChannel* PlayMusic(const AudioRequest& settings);
    AudioChannel* PlayVO(const AudioRequest& settings);

    AudioChannel& GetAvailableChannel();
    AudioChannel& CreateChannel();
    // Null when no channel passes the test.
    AudioChannel* FirstChannel(const ChannelTest& test) const;
    void ForEachChannel(const ChannelTest& test, const std::function<void(AudioChannel&)>& action);
    AudioChannel* GetChannel(const AudioChannelSettings& settings) const;
    bool IsPlayingAsset(const std::string& key) const;
    bool IsPlayingGroup(AudioGroup group) const { return IsPlaying(group) != nullptr; }
    /// The group's first channel, if that one is playing.
    AudioChannel* IsPlaying(AudioGroup group) const;

    void Stop(const AudioConfigAssetReference& asset);
    void StopAll(AudioGroup group);
    void StopAll();
    void FadeOutAll(AudioGroup group, float duration);
    void FadeOutAll(float duration);

    void SetMusic(bool on);
    void SetSFX(bool on);
    void SetVO(bool on);
    void ToggleVolume(AudioGroup group, float volume);
    void Log(std::string_view message) const;

    // These hold until OnCreate replaces them with the saved preferences.
    bool _sfxOn = true;
    bool _musicOn = true;
    bool _voOn = true;
    int m_channelIndex = 0;
    // Channels are added on demand and stay in the pool for reuse.
    std::vector<Ref<AudioChannel>> m_channels;
};

}  // namespace Kelvara::Audio
