#pragma once

#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"

namespace Engine {

/// Where the mix goes: `App().Shared<AudioOutput>()`. With an audio device, the device sets the pace. Headless or
/// without one, sounds keep the same timing by the app's clock, and nothing is decoded unless someone listens.
class AudioOutput final : public Service {
public:
    AudioOutput();
    ~AudioOutput() override;

    const std::shared_ptr<Mixer>& GetMixer() const { return _mixer; }
    bool HasDevice() const { return _device != 0; }

    /// Without a device, is given each frame's samples just as a device would be.
    Event<std::span<const float>> _mixed;

    void BeginFrame() override;

private:
    void OpenDevice();

    std::shared_ptr<Mixer> _mixer = std::make_shared<Mixer>();
    std::uint32_t _device = 0;
    double _owedFrames = 0;
    std::vector<float> _samples;
};

}  // namespace Engine
