#pragma once

#include <atomic>

#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"

namespace Engine {

/// Where the mix goes: `App().Shared<AudioOutput>()`. With an audio device, the device sets the pace. Headless or
/// without one, sounds keep the same timing by the app's clock, and nothing is decoded unless someone listens.
/// The device opens on a thread of its own, since a sound system can take a tenth of a second to answer; until it
/// has, sounds wait at their beginning, so that none loses its start.
class AudioOutput final : public Service {
public:
    AudioOutput();
    ~AudioOutput() override;

    const std::shared_ptr<Mixer>& GetMixer() const { return _mixer; }
    bool HasDevice() const { return _device != 0; }
    /// Whether the device is still being opened.
    bool IsOpening() const { return _opening != nullptr; }

    /// Without a device, is given each frame's samples just as a device would be.
    Event<std::span<const float>> _mixed;

    void BeginFrame() override;

private:
    struct Opened {
        std::uint32_t device = 0;
        std::string error;
    };
    struct Opening;

    static Opened OpenDevice(Mixer* mixer);
    /// Waits for the thread, which is one of SDL's so that it tidies up what SDL kept for it.
    Opened FinishOpening();
    void TakeDevice(Opened opened);

    std::shared_ptr<Mixer> _mixer = std::make_shared<Mixer>();
    std::unique_ptr<Opening> _opening;
    std::uint32_t _device = 0;
    double _owedFrames = 0;
    std::vector<float> _samples;
};

}  // namespace Engine
