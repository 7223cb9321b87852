#pragma once

#include <atomic>
#include <string>

#include "engine/media/FFmpeg.h"

namespace Engine {

/// An open file or stream, and the packets of its picture and its sound. Every operation may wait for the network
/// until `cancelled` is set, and reports a failure by throwing `std::runtime_error`.
class MediaSource final {
public:
    MediaSource(const std::string& pathOrUrl, const std::atomic<bool>& cancelled);

    const AVStream& Picture() const { return *_picture; }
    /// Null for a silent video.
    const AVStream* Sound() const { return _sound; }
    /// In seconds; 0 when it is unknown.
    double Duration() const;
    /// The time stamp, in seconds, with which the video begins.
    double Start() const;

    /// Null at the end.
    PacketPtr Read();
    /// Goes to a key frame at or before that time.
    void Seek(double seconds);

private:
    FFmpegPtr<AVFormatContext> _format;
    const AVStream* _picture = nullptr;
    const AVStream* _sound = nullptr;
};

}  // namespace Engine
