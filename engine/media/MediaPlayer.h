#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {

enum class MediaEvent { ReadyToPlay, Started, FinishedPlaying, Error };
enum class MediaError { None, LoadFailed, DecodeFailed };

/// Plays one video at a time, from a file or over http or https (progressive, HLS or DASH). Opening and decoding
/// happen on other threads, and no operation waits for them. The sound sets the pace, and waits when the picture is
/// late. On the virtual clock a file keeps up with that clock, however fast it runs.
class MediaPlayer final : public Component {
public:
    MediaPlayer();
    ~MediaPlayer() override;

    /// Raised from the player's update, never from inside an operation. `Started` comes once for each run through.
    Event<MediaPlayer&, MediaEvent, MediaError> _events;
    /// Plays as soon as what is being opened is ready.
    bool _autoPlay = false;
    bool _loop = false;

    /// Closes what is open. A web address, and whatever it leads to, can never read a file. Certificates are
    /// verified; those of DASH segments cannot be, so DASH plays over http alone.
    void OpenMedia(const std::string& pathOrUrl, bool autoPlay);
    /// Cancels an opening too, and frees the picture.
    void CloseMedia();

    bool CanPlay() const;
    bool IsPlaying() const;
    /// At the end, and not moved since.
    bool IsFinished() const;
    /// Goes on from where it is; from the start when it is finished.
    void Play();
    void Pause();
    void Seek(double seconds);
    /// In seconds; both are 0 until the media is ready.
    double Time() const;
    double Duration() const;

    /// These last from one video to the next.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetMuted(bool muted);

    /// The picture for this moment; null when there is none. Only pictures that are asked for are uploaded.
    const Texture* Picture();

protected:
    void OnEnable() override { ApplySoundState(); }
    void OnUpdate() override;
    void OnDisable() override { ApplySoundState(); }
    void OnDestroy() override { CloseMedia(); }

private:
    struct Media;

    void ApplySoundState();
    void FollowSound();
    void Finish();

    std::unique_ptr<Media> _media;
    float _volume = 1;
    bool _muted = false;
};

}  // namespace Engine
