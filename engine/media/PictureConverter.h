#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/media/FFmpeg.h"
#include "engine/render/Texels.h"

namespace Engine {

/// Turns decoded frames into opaque texels with square pixels, no larger than a screen needs.
class PictureConverter final {
public:
    /// Into `picture`, reusing its memory. A frame that cannot be converted shows black.
    void Convert(const AVFrame& frame, Texels& picture);

private:
    FFmpegPtr<SwsContext> _scaler;
};

/// Converts frames on a thread of its own, so that a video's pictures cost the main thread no more than their upload.
/// Of the frames given while one is being converted, only the newest waits; the others are dropped.
class BackgroundConverter final {
public:
    BackgroundConverter();
    /// Waits for the frame that is being converted, if any.
    ~BackgroundConverter();
    BackgroundConverter(const BackgroundConverter&) = delete;

    void Give(FramePtr frame);
    /// Until all that was given has been converted.
    void Await();
    /// Swaps the newest converted picture into `picture`, whose memory a later one reuses. False when no picture has
    /// been converted since the last was taken.
    bool Take(Texels& picture);

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    FramePtr _waiting;
    bool _isConverting = false;
    std::optional<Texels> _converted;
    /// Memory for the next picture.
    Texels _spare;
    PictureConverter _converter;
    /// Last, so that it ends before what it uses.
    std::jthread _thread;
};

}  // namespace Engine
