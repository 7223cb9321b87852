#pragma once

#include <memory>
#include <span>

#include "engine/audio/Mixer.h"

namespace Engine {

/// Sound that is handed to the mixer as it is produced, such as a video's. When the queue runs dry the stream is
/// silent and its time stands still. Once it is made, every operation may be called from any thread.
class PcmStream final {
public:
    /// Joins the running app's mix; make it on the main thread.
    PcmStream();

    /// Queues interleaved stereo samples at AudioRate.
    void Write(std::span<const float> samples);
    /// Drops what is queued and counts PlayedSeconds from 0 again, as a seek needs.
    void Clear();

    void SetVolume(float volume) { _voice.SetVolume(volume); }
    void SetPaused(bool paused) { _voice.SetPaused(paused); }

    double PlayedSeconds() const { return _voice.Position(); }
    double QueuedSeconds() const;

private:
    class Queue;

    std::shared_ptr<Queue> _queue;
    Mixer::Voice _voice;
};

}  // namespace Engine
