#include "engine/media/MediaPlayer.h"

#include <algorithm>

#include "engine/audio/PcmStream.h"
#include "engine/base/Log.h"
#include "engine/media/MediaDecoder.h"
#include "engine/media/PictureConverter.h"
#include "engine/net/HttpClient.h"

namespace Engine {

namespace {

using namespace std::chrono_literals;

/// Keeps cancelled decoders until their threads have noticed, so that closing never waits for the network.
class RetiredDecoders final : public Service {
public:
    void Add(std::unique_ptr<MediaDecoder> decoder) {
        decoder->Cancel();
        _decoders.push_back(std::move(decoder));
    }

    void BeginFrame() override {
        std::erase_if(_decoders, [](const auto& decoder) { return decoder->HasStopped(); });
    }

private:
    std::vector<std::unique_ptr<MediaDecoder>> _decoders;
};

}  // namespace

struct MediaPlayer::Media {
    std::unique_ptr<MediaDecoder> decoder;
    /// How long a frame of the virtual clock may wait for the decoder.
    std::chrono::milliseconds patience{};

    PcmStream sound;
    /// Where the last seek went, from which the sound counts.
    double origin = 0;
    double time = 0;
    double duration = 0;

    bool ready = false;
    bool playing = false;
    bool started = false;
    bool finished = false;

    /// Due, but not yet in the texture.
    FramePtr frame;
    BackgroundConverter converter;
    /// What the last picture shown took the place of, whose memory the next one reuses.
    Texels picture;
    std::unique_ptr<Texture> texture;
};

MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::OpenMedia(const std::string& pathOrUrl, bool autoPlay) {
    CloseMedia();
    _autoPlay = autoPlay;
    _media = std::make_unique<Media>();
    _media->decoder = std::make_unique<MediaDecoder>(pathOrUrl);
    _media->patience = IsWebAddress(pathOrUrl) ? 2ms : 10s;
    ApplySoundState();
}

void MediaPlayer::CloseMedia() {
    if (const auto media = std::move(_media)) App().Shared<RetiredDecoders>().Add(std::move(media->decoder));
}

bool MediaPlayer::CanPlay() const {
    return _media && _media->ready;
}

bool MediaPlayer::IsPlaying() const {
    return _media && _media->playing;
}

bool MediaPlayer::IsFinished() const {
    return _media && _media->finished;
}

void MediaPlayer::Play() {
    if (!CanPlay()) return;
    if (_media->finished) Seek(0);
    _media->playing = true;
    ApplySoundState();
}

void MediaPlayer::Pause() {
    if (!_media) return;
    _media->playing = false;
    ApplySoundState();
}

void MediaPlayer::Seek(double seconds) {
    if (!CanPlay()) return;
    _media->time = _media->origin = std::clamp(seconds, 0.0, _media->duration);
    _media->finished = false;
    _media->sound.Clear();
    _media->decoder->Seek(_media->time);
}

double MediaPlayer::Time() const {
    return _media ? _media->time : 0;
}

double MediaPlayer::Duration() const {
    return _media ? _media->duration : 0;
}

void MediaPlayer::SetVolume(float volume) {
    _volume = volume;
    ApplySoundState();
}

void MediaPlayer::SetMuted(bool muted) {
    _muted = muted;
    ApplySoundState();
}

const Texture* MediaPlayer::Picture() {
    if (!_media) return nullptr;
    if (FramePtr frame = std::move(_media->frame)) {
        _media->converter.Give(std::move(frame));
        // When a frame waits for other threads, a picture is shown in the frame in which it is due. Otherwise it is
        // shown a frame later, which no one sees.
        if (App().AwaitsWorkers()) _media->converter.Await();
    }
    if (_media->converter.Take(_media->picture)) {
        if (!_media->texture) _media->texture = std::make_unique<Texture>(Bitmap());
        _media->texture->SwapPixels(_media->picture);
    }
    return _media->texture.get();
}

void MediaPlayer::OnUpdate() {
    if (!_media) return;
    FollowSound();

    // At most one event a frame, and last, since a handler may close the media.
    const MediaDecoder::Status status = _media->decoder->GetStatus();
    if (status.error != MediaError::None) {
        Log::Warning("[MediaPlayer] {}", status.problem);
        CloseMedia();
        _events.Raise(*this, MediaEvent::Error, status.error);
    } else if (!_media->ready && status.isReady) {
        _media->ready = true;
        _media->duration = status.duration;
        if (_autoPlay) Play();
        _events.Raise(*this, MediaEvent::ReadyToPlay, MediaError::None);
    } else if (_media->playing && !std::exchange(_media->started, true)) {
        _events.Raise(*this, MediaEvent::Started, MediaError::None);
    } else if (_media->playing && status.isDrained && _media->sound.QueuedSeconds() == 0) {
        Finish();
    }
}

void MediaPlayer::ApplySoundState() {
    if (!_media) return;
    _media->sound.SetVolume(_muted ? 0 : _volume);
    _media->sound.SetPaused(!_media->playing || !IsActiveAndEnabled());
}

void MediaPlayer::FollowSound() {
    Media& media = *_media;
    if (!media.finished) media.time = media.origin + media.sound.PlayedSeconds();
    media.decoder->SetPlayhead(media.time);
    if (App().AwaitsWorkers()) media.decoder->AwaitPlayable(media.patience);

    media.sound.Write(media.decoder->TakeSound());
    if (FramePtr frame = media.decoder->TakePicture()) media.frame = std::move(frame);
}

void MediaPlayer::Finish() {
    if (_loop) return Seek(0);
    Pause();
    _media->started = false;
    _media->finished = true;
    _media->time = _media->duration = std::max(_media->duration, _media->time);
    _events.Raise(*this, MediaEvent::FinishedPlaying, MediaError::None);
}

}  // namespace Engine
