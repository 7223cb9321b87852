#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/PcmSource.h"

namespace Engine {

/// Adds playing sounds into one stream. Every change of volume, pause and stop is a short ramp, so none of them
/// clicks. Safe to use from the main thread while the device's thread mixes.
class Mixer final {
    struct Track;

public:
    /// One sound in the mix. It plays until its source ends or this handle is destroyed.
    class Voice final {
    public:
        Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<PcmSource> source, float volume);
        ~Voice();
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;

        void SetVolume(float volume);
        void SetPaused(bool paused);
        bool HasEnded() const;
        /// Seconds from the source's beginning.
        double Position() const;

    private:
        std::shared_ptr<Mixer> _mixer;
        std::shared_ptr<Track> _track;
    };

    /// Overwrites `samples` with the next stretch of the mix.
    void Mix(std::span<float> samples);
    /// Moves every sound on as Mix would, without decoding anything.
    void Skip(int64_t frames);

private:
    void Add(Track& track, std::span<float> samples);
    void DropFinished();

    std::mutex _mutex;
    std::vector<std::shared_ptr<Track>> _tracks;
    std::vector<float> _scratch;
    Limiter _limiter;
};

}  // namespace Engine
