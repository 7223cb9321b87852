/*
 * Sums the tracks into one block under a single mutex, then limits the sum. A voice shares its
 * track with the mixer: the handle sets volume and flags, while mixing moves the gain and removes
 * the track. A destroyed voice can therefore still be heard until its fade ends.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A change from 0 to 1 takes 0.01 seconds, or 480 frames.
constexpr float RampPerFrame = 1 / (0.01f * AudioRate);

}  // namespace

struct Mixer::Track {
    std::shared_ptr<PcmSource> source;
    float volume;
    float gain;  // Follows TargetGain at the ramp's pace.
    bool paused = false;
    bool stopped = false;

    bool IsHalted() const { return paused || stopped; }
    float TargetGain() const { return IsHalted() ? 0 : volume; }
};

// The gain starts at the volume, so the beginning of a sound is not faded in.
Mixer::Voice::Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<PcmSource> source, float volume)
    : _mixer(std::move(mixer)), _track(std::make_shared<Track>(Track{std::move(source), volume, volume})) {
    const std::scoped_lock lock(_mixer->_mutex);
    _mixer->_tracks.push_back(_track);
}

Mixer::Voice::~Voice() {
    const std::scoped_lock lock(_mixer->_mutex);
    _track->stopped = true;
}

void Mixer::Voice::SetVolume(float volume) {
    const std::scoped_lock lock(_mixer->_mutex);
    _track->volume = volume;
}

void Mixer::Voice::SetPaused(bool paused) {
    const std::scoped_lock lock(_mixer->_mutex);
    _track->paused = paused;
}

bool Mixer::Voice::HasEnded() const {
    const std::scoped_lock lock(_mixer->_mutex);
    return _track->source->HasEnded();
}

double Mixer::Voice::Position() const {
    const std::scoped_lock lock(_mixer->_mutex);
    return static_cast<double>(_track->source->Position()) / AudioRate;
}

void Mixer::Mix(std::span<float> samples) {
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(samples, 0.0f);
    for (const auto& track : _tracks) Add(*track, samples);
    _limiter.Process(samples);
    DropFinished();
}

void Mixer::Skip(int64_t frames) {
    const std::scoped_lock lock(_mutex);
    for (const auto& track : _tracks) {
        if (!track->IsHalted()) track->source->Skip(frames);
        // Skipped frames are not heard, so the gain jumps; a stopped track reaches 0 and is
        // dropped below.
        track->gain = track->TargetGain();
    }
    DropFinished();
}

void Mixer::Add(Track& track, std::span<float> samples) {
    size_t wanted = samples.size() / AudioChannels;
    // A halted track reads just what its fade needs, about 240 frames from a gain of 0.5. At 0 it
    // reads none, so a paused source keeps its place.
    if (track.IsHalted()) wanted = std::min(wanted, static_cast<size_t>(std::ceil(track.gain / RampPerFrame)));
    // Zeroed first, so that a source that runs short adds silence.
    _scratch.assign(wanted * AudioChannels, 0.0f);
    track.source->Read(_scratch);

    const float target = track.TargetGain();
    for (size_t i = 0; i < _scratch.size(); i += AudioChannels) {
        track.gain += std::clamp(target - track.gain, -RampPerFrame, RampPerFrame);
        samples[i] += _scratch[i] * track.gain;
        samples[i + 1] += _scratch[i + 1] * track.gain;
    }
}

// The gain reaches exactly 0, as the last clamped step takes off all that remains. Paused tracks
// stay.
void Mixer::DropFinished() {
    std::erase_if(_tracks,
                  [](const auto& track) { return track->source->HasEnded() || (track->stopped && track->gain == 0); });
}

}  // namespace Engine
