#pragma once

#include <vector>

#include "engine/media/FFmpeg.h"

namespace Engine {

/// A decoded picture or stretch of sound, with its times in seconds from the start of the video.
struct TimedFrame {
    FramePtr frame;
    double start = 0;
    double end = 0;
};

/// Turns the packets of one stream into frames. It throws `std::runtime_error` when the stream is of an unknown kind,
/// or is damaged by more than a blemish.
class TrackDecoder final {
public:
    /// `videoStart` is the time stamp, in seconds, that counts as 0.
    TrackDecoder(const AVStream& stream, double videoStart);

    /// A null packet ends the stream, and gives the frames that were held back.
    std::vector<TimedFrame> Decode(const AVPacket* packet);
    /// Forgets what came before a seek.
    void Restart();

    /// A frame of sound in the mixer's format.
    std::vector<float> Resample(const AVFrame& sound);

private:
    void Tolerate(int result);

    FFmpegPtr<AVCodecContext> _codec;
    FFmpegPtr<SwrContext> _resampler;
    double _tick;
    double _videoStart;
    double _lastEnd = 0;
    int _faults = 0;
};

}  // namespace Engine
