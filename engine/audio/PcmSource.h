#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// All sound is mixed as interleaved stereo floats at Opus's own rate. A frame is one sample of each channel.
inline constexpr int AudioRate = 48000;
inline constexpr int AudioChannels = 2;

/// Where a mixer voice takes its samples from. The mixer calls it under its lock, from any thread.
class PcmSource {
public:
    virtual ~PcmSource() = default;

    /// Fills `samples` from the front and returns the number of frames written; fewer than fit means there is no more.
    virtual int64_t Read(std::span<float> samples) = 0;
    /// Moves on as Read would, without producing the samples.
    virtual int64_t Skip(int64_t frames) = 0;
    /// Whether it has run out for good, rather than for the moment.
    virtual bool HasEnded() const = 0;
    /// Frames from the beginning.
    virtual int64_t Position() const = 0;
};

}  // namespace Engine
