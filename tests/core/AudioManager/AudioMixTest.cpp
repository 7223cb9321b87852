/*
 * Records the mixed samples and measures them, so that fades, switches and the limiter are judged
 * by what would be heard. The samples are appended to one recording, whose length serves as the
 * clock. To tell two overlapping tunes apart, a test lays out each tune alone at its place in the
 * recording and solves for the gain of each. The other tests look at the peak over a stretch of
 * time.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "tests/core/AudioManager/AudioTest.h"

namespace Testing {
namespace {

/// Listens to the samples that a device would be given.
class AudioMixTest : public AudioTest {
protected:
    AudioMixTest() {
        App().Shared<AudioOutput>()._mixed.Bind(*this, [this](std::span<const float> samples) {
            _heard.insert(_heard.end(), samples.begin(), samples.end());
        });
    }

    static size_t Index(double seconds) { return size_t(std::lround(seconds * AudioRate)) * AudioChannels; }
    double Now() const { return double(_heard.size()) / AudioChannels / AudioRate; }

    /// The channel's clip at full volume, where it lies in the recording.
    std::vector<float> Alone(const AudioChannel& channel) const {
        // The channel's start on the recording's clock, plus the delay by which the limiter holds
        // samples back. The clip is read in from there, and the samples before it stay zero.
        const size_t start = Index(Now() - channel.time()) + Limiter::LookAhead * AudioChannels;
        std::vector<float> samples(Index(6));
        App()
            .Assets()
            .LoadNow<AudioClip>(channel.settings()->assetReference().Address())
            ->Open(false)
            ->Read(std::span(samples).subspan(start));
        return samples;
    }

    /// How much of each of two sounds the recording holds around a moment, by least squares.
    glm::dvec2 Gains(const std::vector<float>& first, const std::vector<float>& second, double moment) const {
        // The tiny diagonal keeps the matrix invertible when one sound is silent in the window,
        // and gives that sound a gain of 0.
        glm::dmat2 products(1e-9);
        glm::dvec2 matches(0);
        for (size_t i = Index(moment - 0.025); i < Index(moment + 0.025); ++i) {
            const glm::dvec2 both(first[i], second[i]);
            products += glm::outerProduct(both, both);
            matches += both * double(_heard.at(i));
        }
        return glm::inverse(products) * matches;
    }

    float PeakOver(float seconds) {
        RunFrames();  // A change of volume takes a hundredth of a second.
        // Clearing also sets Now back to zero, so Alone no longer fits a channel that started
        // before.
        _heard.clear();
        RunSeconds(seconds);
        // max compares by size but returns the sample itself, which may be negative.
        return std::abs(std::ranges::max(_heard, {}, [](float sample) { return std::abs(sample); }));
    }

    std::vector<float> _heard;
};

TEST_F(AudioMixTest, OldMusicFadesOverASecondAndTheNewStartsHalfWay) {
    AudioChannel& oldChannel = Play("music/grownups");
    RunSeconds(0.5f);
    const auto oldTune = Alone(oldChannel);
    AudioChannel& newChannel = Play("music/colouring");
    const double change = Now();
    RunSeconds(1.5f);
    const auto newTune = Alone(newChannel);
    EXPECT_NEAR(Now() - newChannel.time() - change, 0.5, 0.02);

    // A linear fade over one second leaves 0.75 after 0.25 seconds and 0.4 after 0.6; the new tune
    // enters at full gain at 0.5.
    const struct {
        double after, oldGain, newGain;
    } moments[] = {{-0.1, 1, 0}, {0.25, 0.75, 0}, {0.6, 0.4, 1}, {0.8, 0.2, 1}, {1.1, 0, 1}};
    for (const auto& moment : moments) {
        const glm::dvec2 gains = Gains(oldTune, newTune, change + moment.after);
        EXPECT_NEAR(gains.x, moment.oldGain, 0.04) << moment.after;
        EXPECT_NEAR(gains.y, moment.newGain, 0.04) << moment.after;
    }
}

TEST_F(AudioMixTest, ASwitchSilencesItsOwnGroupOnly) {
    const std::pair<AudioGroup, const char*> sounds[] = {
        {AudioGroup::MUSIC, "music/colouring"}, {AudioGroup::SFX, "sfx/mixing"}, {AudioGroup::VO, OtherLine}};
    for (const auto& [group, address] : sounds) {
        for (const auto& [switched, unused] : sounds) {
            SCOPED_TRACE(fmt::format("{} with {} off", address, EnumName(switched)));
            Play(address);
            _bus->DispatchSetMuteState(switched, false);
            EXPECT_EQ(PeakOver(0.3f) == 0, switched == group) << "already playing";
            _bus->DispatchStopAll(group);
            Play(address);
            EXPECT_EQ(PeakOver(0.3f) == 0, switched == group) << "started afterwards";
            _bus->DispatchSetMuteState(switched, true);
            // With the switch back on the same sound has to be heard, so a silence above came from
            // the switch and not from a sound that had ended.
            EXPECT_GT(PeakOver(0.5f), 0.02f);
            _bus->DispatchStopAll(group);
        }
    }
}

TEST_F(AudioMixTest, MusicThatIsOffStaysSilentThroughFades) {
    Play("music/colouring");
    _bus->DispatchFadeOut(AudioGroup::MUSIC, 2);
    RunSeconds(0.2f);
    _bus->DispatchSetMuteState(AudioGroup::MUSIC, false);
    EXPECT_EQ(PeakOver(0.5f), 0) << "fading out";
    // The tune is still fading out here, since about 0.7 of its 2 seconds have passed, so this
    // turns the fade around.
    Play("music/colouring");
    EXPECT_EQ(PeakOver(1), 0) << "fading back in";
    _bus->DispatchSetMuteState(AudioGroup::MUSIC, true);
    EXPECT_GT(PeakOver(0.5f), 0.02f);
}

TEST_F(AudioMixTest, MusicAVoiceAndFourEffectsDoNotClip) {
    Play("music/title");
    Play("vo/characters/grey-catchphrase");
    RunSeconds(0.2f);
    for (int i = 0; i < 4; ++i) _bus->DispatchPlay("sfx/fanfare");  // In phase, the worst that four can do.
    const float peak = PeakOver(2);

    EXPECT_NEAR(peak, Limiter::Ceiling, 0.001f);
    const auto isFlat = [&](size_t i) {
        // Steps of two compare samples of the same side in interleaved stereo; three equal loud
        // ones in a row mean a flattened peak.
        return std::abs(_heard[i]) > 0.9f && _heard[i] == _heard[i + 2] && _heard[i] == _heard[i + 4];
    };
    for (size_t i = 0; i + 4 < _heard.size(); ++i) ASSERT_FALSE(isFlat(i)) << "a peak was cut off at " << i;
}

}  // namespace
}  // namespace Testing
