#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// Under a sixtieth of a second, so that a sound's position moves on with every frame drawn.
constexpr int DeviceBufferFrames = 512;

void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

AudioOutput::AudioOutput() {
    if (App().Options().headless) return;
    _opening = std::async(std::launch::async, OpenDevice, _mixer.get());
}

AudioOutput::~AudioOutput() {
    if (IsOpening()) TakeDevice(_opening.get());
    if (!HasDevice()) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// Opens the device paused, so that it mixes nothing before the main thread has taken it.
AudioOutput::Opened AudioOutput::OpenDevice(Mixer* mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {.error = SDL_GetError()};
    const SDL_AudioSpec format{.freq = AudioRate,
                               .format = AUDIO_F32SYS,
                               .channels = AudioChannels,
                               .samples = DeviceBufferFrames,
                               .callback = FillDeviceBuffer,
                               .userdata = mixer};
    if (const auto device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0)) return {.device = device};
    Opened failed{.error = SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failed;
}

void AudioOutput::TakeDevice(Opened opened) {
    _device = opened.device;
    if (HasDevice()) {
        SDL_PauseAudioDevice(_device, 0);
    } else {
        Log::Warning("[AudioOutput] No audio device, so there will be no sound: {}", opened.error);
    }
}

void AudioOutput::BeginFrame() {
    if (IsOpening()) {
        if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        TakeDevice(_opening.get());
    }
    if (HasDevice()) return;
    _owedFrames += static_cast<double>(App().DeltaTime()) * AudioRate;
    const auto frames = static_cast<int64_t>(_owedFrames);
    _owedFrames -= static_cast<double>(frames);

    if (_mixed.HasHandlers()) {
        _samples.resize(frames * AudioChannels);
        _mixer->Mix(_samples);
        _mixed.Raise(_samples);
    } else {
        _mixer->Skip(frames);
    }
}

}  // namespace Engine
