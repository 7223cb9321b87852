/*
 * Feeds streams and audio sources into the mixer and inspects the samples that come out, as well
 * as the clocks that report how much was played. Listen taps the mixed output into a buffer shared
 * by the checks. Most tests run on simulated frames, but the last one restarts the app with an SDL
 * audio driver and waits in real time.
 */
#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PcmStream.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class MixerTest : public EngineTest {
protected:
    void Listen() {
        // The samples of all channels are interleaved, so neighbours in one channel lie
        // AudioChannels apart.
        App().Shared<AudioOutput>()._mixed.Bind(*this, [this](std::span<const float> samples) {
            _heard.insert(_heard.end(), samples.begin(), samples.end());
        });
    }

    AudioSource& AddSource() {
        auto& source = _scene->Create("Source").Add<AudioSource>();
        source._clip = std::make_shared<AudioClip>(App().AssetFolder() / "audio/sfx/boing.opus");
        return source;
    }

    std::vector<float> _heard;
};

TEST_F(MixerTest, VolumeChangesPausesAndStopsDoNotClick) {
    Listen();
    // Optional, so that the last step can destroy the stream while the mixer is still fading it.
    std::optional<PcmStream> stream(std::in_place);
    // A second of constant signal: any change in the output comes from the steps below and not
    // from the sound.
    stream->Write(std::vector<float>(AudioRate * AudioChannels, 0.8f));
    RunFrames();
    const size_t start = _heard.size();

    // Each level is the signal times the volume, so 0.8 at half volume gives 0.4, and resuming
    // returns to that same 0.4. Every change must be finished within one frame.
    const std::pair<std::function<void()>, float> steps[] = {{[&] { stream->SetVolume(0); }, 0},
                                                             {[&] { stream->SetVolume(0.5f); }, 0.4f},
                                                             {[&] { stream->SetPaused(true); }, 0},
                                                             {[&] { stream->SetPaused(false); }, 0.4f},
                                                             {[&] { stream.reset(); }, 0}};
    for (const auto& [step, level] : steps) {
        step();
        RunFrames();
        EXPECT_NEAR(_heard.back(), level, 1e-5f);
    }
    // Compares each sample with the one before it in the same channel. With less than 0.002 a
    // sample, a fall from 0.8 to 0 has to be spread over more than 400 samples.
    for (size_t i = start; i < _heard.size(); ++i) ASSERT_LT(std::abs(_heard[i] - _heard[i - AudioChannels]), 0.002f);
}

TEST_F(MixerTest, AStreamsTimeStandsStillWhileItIsDryOrPaused) {
    PcmStream stream;
    const std::vector<float> halfSecond(AudioRate / 2 * AudioChannels);
    stream.Write(halfSecond);
    RunSeconds(1);
    // Half a second was queued and a whole one has passed, so the clock stops when the data runs
    // out.
    EXPECT_DOUBLE_EQ(stream.PlayedSeconds(), 0.5);

    stream.Write(halfSecond);
    RunSeconds(0.2f);
    stream.SetPaused(true);
    RunSeconds(1);
    // 0.5 s from before plus 0.2 s until the pause. The paused second adds nothing and leaves 0.3
    // s in the queue.
    EXPECT_NEAR(stream.PlayedSeconds(), 0.7, 0.001);
    EXPECT_NEAR(stream.QueuedSeconds(), 0.3, 0.001);

    stream.Clear();
    EXPECT_EQ(stream.PlayedSeconds() + stream.QueuedSeconds(), 0);
}

TEST_F(MixerTest, ALoopRepeatsWithoutAGapAndKeepsTimeWhetherOrNotItIsDecoded) {
    AudioSource& source = AddSource();
    source._loop = true;
    source.Play();
    const float length = source._clip->Length();
    RunSeconds(1.2f);
    EXPECT_NEAR(source.Time(), std::fmod(1.2f, length), 0.001f);
    // Nobody listened for the first 1.2 s, so the clock has to carry over correctly once the
    // samples are wanted.
    Listen();
    RunSeconds(2);
    EXPECT_NEAR(source.Time(), std::fmod(3.2f, length), 0.001f);

    // Rounded to whole samples for each channel first, so that the comparison below stays on the
    // same channel.
    const size_t pass = size_t(std::lround(length * AudioRate)) * AudioChannels;
    float loudest = 0;
    for (size_t i = _heard.size() - pass; i < _heard.size(); ++i) {
        ASSERT_NEAR(_heard[i], _heard[i - pass], 0.001f);
        loudest = std::max(loudest, _heard[i]);
    }
    // Two silent passes would match as well, so the loop must also be heard.
    EXPECT_GT(loudest, 0.1f);
}

TEST_F(MixerTest, ASoundWaitsForTheDeviceAndEndsOnItOrWithoutOne) {
    // SDL reads its drivers from the environment when it starts, so these are set before each
    // Restart.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _options.headless = false;
    for (const bool hasDevice : {true, false}) {
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none-such", 1);
        Restart();
        AudioSource& source = AddSource();
        source.Play();
        App().SetDrawing(false);
        const AudioOutput& output = App().Shared<AudioOutput>();
        // Opening the device takes real time, hence the sleeps. The sound must stay at 0 until it
        // is done, for at most 500 rounds of 10 ms, or about 5 s.
        for (int frame = 0; frame < 500 && output.IsOpening(); ++frame) {
            EXPECT_EQ(source.Time(), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames();
        }
        EXPECT_FALSE(output.IsOpening());
        EXPECT_EQ(output.HasDevice(), hasDevice);
        EXPECT_EQ(Logged("No audio device"), hasDevice ? 0 : 1);

        // Kept as a maximum, because the time after the end of the sound says nothing about how
        // far it got.
        float furthest = 0;
        for (int frame = 0; frame < 2000 && source.IsPlaying(); ++frame) {
            furthest = std::max(furthest, source.Time());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames();
        }
        EXPECT_GT(furthest, 0);
        EXPECT_FALSE(source.IsPlaying());
    }
    // Otherwise the driver that does not exist would carry over to later tests in this process.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace Testing
