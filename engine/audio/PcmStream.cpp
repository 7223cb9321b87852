/*
 * Joins a producer to the mixer through a shared queue: writing appends at the back, the voice
 * reads from the front, and what is read or skipped counts as played. The queue has its own mutex
 * because writing, clearing and measuring it do not take the mixer's.
 */
#include "engine/audio/PcmStream.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class PcmStream::Queue final : public PcmSource {
public:
    void Write(std::span<const float> samples) {
        const std::scoped_lock lock(_mutex);
        _samples.insert(_samples.end(), samples.begin(), samples.end());
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        _samples.clear();
        _played = 0;
    }

    int64_t QueuedFrames() const {
        const std::scoped_lock lock(_mutex);
        return std::ssize(_samples) / AudioChannels;
    }

    int64_t Read(std::span<float> samples) override {
        const std::scoped_lock lock(_mutex);
        // Samples beyond the queued ones are left untouched; the mixer has zeroed them beforehand.
        std::copy_n(_samples.begin(), std::min(samples.size(), _samples.size()), samples.begin());
        return Drop(std::ssize(samples) / AudioChannels);
    }

    int64_t Skip(int64_t frames) override {
        const std::scoped_lock lock(_mutex);
        return Drop(frames);
    }

    // An empty queue may be refilled, and true here would make the mixer drop the track.
    bool HasEnded() const override { return false; }

    int64_t Position() const override {
        const std::scoped_lock lock(_mutex);
        return _played;
    }

private:
    // Needs the mutex held. Asked for 480 frames with 100 queued, it removes 200 samples and adds
    // just 100 to the played count.
    int64_t Drop(int64_t frames) {
        frames = std::min<int64_t>(frames, std::ssize(_samples) / AudioChannels);
        _samples.erase(_samples.begin(), _samples.begin() + frames * AudioChannels);
        _played += frames;
        return frames;
    }

    mutable std::mutex _mutex;
    std::deque<float> _samples;
    int64_t _played = 0;
};

PcmStream::PcmStream() : _queue(std::make_shared<Queue>()), _voice(App().Shared<AudioOutput>().GetMixer(), _queue, 1) {}

void PcmStream::Write(std::span<const float> samples) {
    _queue->Write(samples);
}

void PcmStream::Clear() {
    _queue->Clear();
}

double PcmStream::QueuedSeconds() const {
    return static_cast<double>(_queue->QueuedFrames()) / AudioRate;
}

}  // namespace Engine
