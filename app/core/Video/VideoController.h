#pragma once

#include <string>

#include "core/AudioManager/AudioBus.h"
#include "engine/media/MediaPlayer.h"

namespace TL::World::Video {

class VimeoVideoAPI;

/// A paused video is `Stopped`. The two skipping states are never entered.
enum class VideoState {
    Waiting,
    Loading,
    Prepared,
    Playing,
    Stopped,
    Skipping_backwards,
    Skipping_forwards,
    Complete,
    Error
};

/// Where the video that ships with the app under `fileName` lies.
std::string ShippedVideoPath(const std::string& fileName);

/// Plays a shipped or a hosted video, and announces how it is getting on. It stops the music when a video starts, and
/// keeps the video mute while the music is switched off. Stopping, clearing or a new load cancels the load under way.
/// "VideoPlayerBuilder.h" puts one on a canvas.
class VideoController : public Component {
public:
    Event<> Event_CompleteCallback;
    Event<> Event_PreparedCallback;
    Event<> Event_StartedCallback;
    /// When it is the host that fails, the state stays `Loading`.
    Event<> Event_ErrorCallback;
    /// A hosted video's address has been opened.
    Event<> Event_ReadyCallback;
    /// Only for a real change.
    Event<VideoState> Event_VideoStateChange;

    Ref<MediaPlayer> _mediaPlayer;
    Ref<VimeoVideoAPI> _videoAPI;
    Kelvara::Audio::AudioBus* _audioBus = nullptr;

    /// The controller must be active for a load to get anywhere.
    void LoadLocalVideo(const std::string& filePath, bool autoPlay);
    void LoadVimeoVideo(int id, bool autoPlay);
    /// For a record's id. One that is no number is logged and reported through `Event_ErrorCallback`.
    void LoadVimeoVideo(const std::string& id, bool autoPlay);
    /// Begins a load.
    void Init();

    /// Goes on from where it was paused or scrubbed, and from the start after the end. A video that is not yet ready
    /// starts when it is.
    virtual void Play();
    virtual void Pause();
    /// Closes the video.
    virtual void Stop();
    /// `percent` runs from 0 to 1.
    virtual void Scrub(float percent);
    /// Closes the video and goes back to `Waiting`.
    void Clear();
    void ChangeState(VideoState state);

    virtual VideoState state() const { return _state; }
    virtual float volume() const;
    virtual void SetVolume(float volume);
    /// In seconds.
    virtual double time() const;
    double duration() const;
    /// From 0 to 1.
    double progress() const;
    virtual bool autoPlay() const { return _autoPlay; }
    virtual void SetAutoPlay(bool autoPlay);
    virtual bool loop() const;
    virtual void SetLoop(bool loop);
    bool isPlaying() const { return _state == VideoState::Playing; }
    bool isComplete() const { return _state == VideoState::Complete; }
    bool isPrepared() const { return _isPrepared; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnVideoEvent(MediaPlayer& player, MediaEvent event, MediaError error);
    void HandleReadyToPlay();
    void HandleStarted();
    void HandleLoadError();
    void HandleVideoReady();
    void HandleVolumeChange(AudioGroup group, float volume);
    void HandleMusicSwitch(bool musicIsOn);
    void CloseVideo();

    VideoState _state = VideoState::Waiting;
    bool _isPrepared = false;
    bool _isPreparing = false;
    bool _autoPlay = false;
    bool _videoStarted = false;
};

}  // namespace TL::World::Video
