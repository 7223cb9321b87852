/*
 * Drives the mixer from an audio device or, without one, from the app's clock. A thread opens the
 * device while BeginFrame checks each frame whether it is done; until then nothing is mixed or
 * skipped. Once taken, the device pulls samples through its callback and BeginFrame has nothing
 * left to do.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// Under a sixtieth of a second, so that a sound's position moves on with every frame drawn.
constexpr int DeviceBufferFrames = 512;

void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts in bytes and the mixer in floats: 4096 bytes are 1024 samples. This runs on SDL's
    // audio thread.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

struct AudioOutput::Opening {
    Mixer* mixer = nullptr;
    SDL_Thread* thread = nullptr;
    Opened opened;
    std::atomic<bool> isDone = false;
};

AudioOutput::AudioOutput() {
    if (App().Options().headless) return;
    _opening = std::make_unique<Opening>();
    _opening->mixer = _mixer.get();
    const auto open = [](void* data) {
        auto& opening = *static_cast<Opening*>(data);
        opening.opened = OpenDevice(opening.mixer);
        // Set last, so that whoever sees it true also sees the finished `opened`.
        opening.isDone = true;
        return 0;
    };
    _opening->thread = SDL_CreateThread(open, "AudioOpening", _opening.get());
    // Without a thread, FinishOpening opens the device right here and the caller waits for it.
    if (!_opening->thread) TakeDevice(FinishOpening());
}

AudioOutput::~AudioOutput() {
    // The thread uses the mixer and `_opening`, so it must end before they go, and a device it
    // opened has to be closed.
    if (IsOpening()) _device = FinishOpening().device;
    if (!HasDevice()) return;
    // No callback runs after this returns, so the mixer can then be destroyed.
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
    // The message is copied before the subsystem quits, and on the thread that failed, as SDL
    // keeps errors per thread.
    Opened failed{.error = SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failed;
}

AudioOutput::Opened AudioOutput::FinishOpening() {
    // Moving it out ends IsOpening, while the local keeps the thread's data alive until the wait
    // is over.
    const std::unique_ptr<Opening> opening = std::move(_opening);
    if (!opening->thread) return OpenDevice(opening->mixer);
    SDL_WaitThread(opening->thread, nullptr);
    return std::move(opening->opened);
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
        if (!_opening->isDone) return;
        TakeDevice(FinishOpening());
    }
    if (HasDevice()) return;
    _owedFrames += static_cast<double>(App().DeltaTime()) * AudioRate;
    const auto frames = static_cast<int64_t>(_owedFrames);
    // Carries the fraction over: of 800.4 frames owed, 800 are mixed and 0.4 is added to the next
    // frame's share, so rounding never makes the sound drift from the clock.
    _owedFrames -= static_cast<double>(frames);

    if (_mixed.HasHandlers()) {
        _samples.resize(frames * AudioChannels);
        _mixer->Mix(_samples);
        _mixed.Raise(_samples);
    } else {
        // With no listener, positions move on without any decoding.
        _mixer->Skip(frames);
    }
}

}  // namespace Engine
