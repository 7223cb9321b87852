/*
 * Works the player as a finger and an ear would: it taps parts of the scene by name, asks which
 * buttons can be reached, and listens to the mixed sound. Music and volume go through a shared
 * audio bus, on which tests either listen or send changes. Most checks follow a run of simulated
 * time, and the expected positions rest on a sample video of 12 seconds.
 */
#include "core/General/Extensions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/ui/Slider.h"
#include "tests/app/Video/VideoTest.h"

namespace Testing {
namespace {

using enum VideoState;

class VideoControlsTest : public VideoTest {
protected:
    // Keeps the loudest sample since _peak was last set to zero, from the whole mix rather than
    // from the player alone.
    VideoControlsTest() {
        App().Shared<AudioOutput>()._mixed.Bind(
            *this, [this](std::span<const float> samples) { _peak = std::max(_peak, std::ranges::max(samples)); });
    }

    Object& Part(const char* name) { return *TL::Extensions::FindChildRecursive(_scene->Root(), name); }

    // The share is a fraction of the part's own rectangle: {0.75, 0.5} is three quarters along it
    // and halfway up.
    Vec2 ScreenPoint(const char* name, Vec2 share = Anchor::Centre) {
        return Camera::Main()->WorldToScreen(Part(name).ToWorld(Part(name).LocalRect().At(share)));
    }

    void Tap(const char* name) {
        App().GetInput().QueuePress(0, ScreenPoint(name));
        App().GetInput().QueueRelease(0);
        RunFrames(2);
    }

    /// The buttons that a finger would reach.
    std::string Buttons() {
        std::string names;
        for (const std::string name : {"VideoPlay", "VideoPause", "FullScreen", "SmallScreen"}) {
            const std::string button = "Button-" + name;
            // Asks what lies at the centre of each button, so one that is hidden or covered is
            // left out. The names come in the order of the list above.
            if (App().Pointers().HandlerAt(ScreenPoint(button.c_str())) == &Part(button.c_str())) names += name + ";";
        }
        return names;
    }

    /// Whether the video is heard in the next second.
    bool IsHeard() {
        // Forgets earlier sound, so only the coming second counts.
        _peak = 0;
        RunSeconds(1);
        return _peak > 0.01f;
    }

    Kelvara::Audio::AudioBus& _bus = App().Shared<Kelvara::Audio::AudioBus>();
    float _peak = 0;
};

TEST_F(VideoControlsTest, PlayResumesAfterAPauseOrAScrubAndRestartsAfterTheEnd) {
    int musicStops = 0;
    _bus.eventStopAll.Bind(*this, [&](AudioGroup group) { musicStops += group == AudioGroup::MUSIC; });
    // False loads without playing: the video waits in Prepared, and the music has not been stopped
    // yet.
    _video->LoadLocalVideo(File(), false);
    EXPECT_TRUE(Part("Loading").IsActive());
    ASSERT_TRUE(Await(Prepared));
    EXPECT_FALSE(Part("Loading").IsActive());
    EXPECT_EQ(Buttons(), "VideoPlay;");
    EXPECT_EQ(musicStops, 0);

    Tap("Button-VideoPlay");
    RunSeconds(3);
    EXPECT_EQ(musicStops, 1);
    EXPECT_EQ(Buttons(), "VideoPause;FullScreen;");
    // Three seconds of twelve are a quarter of the track.
    EXPECT_NEAR(Part("Scrubber").Get<Slider>()->Value(), 0.25f, 0.01f);
    Tap("Button-VideoPause");
    RunSeconds(1);
    EXPECT_FALSE(Part("Picture").IsActive());
    Tap("Button-VideoPlay");
    RunSeconds(1);
    // Three seconds before the pause and one after it make four; the second spent paused adds
    // nothing.
    EXPECT_NEAR(_video->time(), 4, 0.1);

    App().GetInput().QueuePress(0, ScreenPoint("Handle"));
    RunFrames();
    // Three quarters of twelve seconds is 9. The video stays stopped while the finger holds the
    // handle, and one second after release it is at 10.
    App().GetInput().QueueMove(0, ScreenPoint("Track", {0.75f, 0.5f}));
    RunSeconds(1);
    EXPECT_EQ(_video->state(), Stopped);
    App().GetInput().QueueRelease(0);
    RunSeconds(1);
    EXPECT_NEAR(_video->time(), 10, 0.1);

    ASSERT_TRUE(Await(Complete));
    EXPECT_EQ(_video->progress(), 1);
    Tap("Button-VideoPlay");
    RunSeconds(1);
    // Play after the end starts again from zero, so one second later the time is 1.
    EXPECT_NEAR(_video->time(), 1, 0.1);
}

TEST_F(VideoControlsTest, FullScreenEndsByItsButtonAndWhenTheVideoIsCleared) {
    const auto width = [&] { return Part("Picture").LocalRect().Size().x; };
    _video->LoadLocalVideo(File(), true);
    RunSeconds(1);
    Tap("Button-FullScreen");
    EXPECT_FLOAT_EQ(width(), 1920);
    // A pause and a restart must not leave full screen, so the small-screen button is still the
    // one on offer.
    Tap("Button-VideoPause");
    Tap("Button-VideoPlay");
    EXPECT_EQ(Buttons(), "VideoPause;SmallScreen;");
    EXPECT_FALSE(Part("Button-FullScreen").Get<TL::GeneralUIButton>()->IsShowing());
    Tap("Button-SmallScreen");
    EXPECT_FLOAT_EQ(width(), 1100);
    EXPECT_TRUE(_video->isPlaying());

    Tap("Button-FullScreen");
    _video->Clear();
    // Follows Clear with no frame between, so the display and the controls must already be off by
    // then.
    _root->SetActive(false);
    EXPECT_FALSE(Part("Display").IsActive());
    EXPECT_FALSE(Part("Controls").IsActive());
}

TEST_F(VideoControlsTest, OnlyTheMusicSwitchMutesTheVideo) {
    const auto isHeardAfter = [&](AudioGroup group, float volume) {
        _bus.DispatchVolumeChange(group, volume);
        // Gives the new volume a few frames to reach the mix before IsHeard starts to measure.
        RunFrames(3);
        return IsHeard();
    };
    _video->LoadLocalVideo(File(), true);
    EXPECT_TRUE(isHeardAfter(AudioGroup::SFX, 0));
    EXPECT_FALSE(isHeardAfter(AudioGroup::MUSIC, 0));
    // The music volume is still 0 here, and raising the effects must not bring the sound back.
    EXPECT_FALSE(isHeardAfter(AudioGroup::SFX, 1));
    EXPECT_TRUE(isHeardAfter(AudioGroup::MUSIC, 0.5f));
}

TEST_F(VideoControlsTest, APlayerShownAfterTheMusicSwitchMovedFollowsIt) {
    bool musicIsOn = false;
    _bus.eventGetMuteState.Bind(*this, [&](AudioGroup group, const Callback<bool>& answer) {
        if (group == AudioGroup::MUSIC) answer(musicIsOn);
    });
    for (const bool on : {false, true}) {
        musicIsOn = on;
        // Hiding and showing the player makes it take up the switch's present position, with no
        // volume change sent.
        _root->SetActive(false);
        _root->SetActive(true);
        _video->LoadLocalVideo(File(), true);
        EXPECT_EQ(IsHeard(), on) << on;
    }
}

TEST_F(VideoControlsTest, AVideoClosedByAListenerOrByHidingThePlayerStaysClosed) {
    _video->LoadLocalVideo(File(), true);
    RunSeconds(1);
    _root->SetActive(false);
    _root->SetActive(true);
    RunSeconds(1);
    // Hiding closed the video for good: showing the player again brings back the cover, not the
    // playback.
    EXPECT_EQ(_video->state(), Waiting);
    EXPECT_TRUE(Part("Cover").IsActive());

    // The listener closes the video in the middle of its own preparation, and the autoplay asked
    // for below must not then start it.
    _video->Event_PreparedCallback.Bind(*_video, &VideoController::Clear);
    _video->LoadLocalVideo(File(), true);
    RunSeconds(1);
    EXPECT_EQ(_video->state(), Waiting);
}

TEST_F(VideoControlsTest, AVideoThatFailsAsItPlaysLeavesTheRingAndNoButtonsOutOfFullScreen) {
    _video->LoadLocalVideo(File(), true);
    RunSeconds(1);
    Tap("Button-FullScreen");
    MediaPlayer& player = *_video->_mediaPlayer;
    // The file itself is good, so the error is raised by hand on the player's events.
    player._events.Raise(player, MediaEvent::Error, MediaError::DecodeFailed);
    RunSeconds(1);
    EXPECT_EQ(Buttons(), "");
    EXPECT_TRUE(Part("Loading").IsActive());
    EXPECT_FALSE(Part("Picture").IsActive());
    // The failure also ends full screen, so the picture is back at its small width.
    EXPECT_FLOAT_EQ(Part("Picture").LocalRect().Size().x, 1100);
    EXPECT_TRUE(TakeErrors("VIDEO ERROR: DecodeFailed"));
}

TEST_F(VideoControlsTest, ADamagedFileGivesTheErrorState) {
    _video->LoadLocalVideo(TestData() / "video/generate", true);
    ASSERT_TRUE(Await(Error));
    EXPECT_TRUE(TakeErrors("[VideoController] VIDEO ERROR: LoadFailed"));
    // One bad file counts as one failure.
    EXPECT_EQ(_failures, 1);
}

}  // namespace
}  // namespace Testing
