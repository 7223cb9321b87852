/*
 * Plays a short test video from a file and from a local server, and judges the player by what
 * reaches the screen, the sound output and the event list. Build puts player and display on one
 * screen object, and the handler it binds appends to _events, which Await empties before it runs
 * the engine on. ColourShown turns the picture into a number, by which a second of the video can
 * be told. Tests with a parameter run once for each of the four forms.
 */
#include <regex>
#include <thread>

#include "engine/audio/AudioOutput.h"
#include "engine/media/MediaPlayer.h"
#include "engine/media/VideoDisplay.h"
#include "engine/storage/Files.h"
#include "tests/support/PixelTest.h"
#include "tests/support/WebServer.h"

namespace Testing {
namespace {

using enum MediaEvent;

/// Each of the test video's twelve seconds begins with a beep and shows the next of red, green and blue.
class MediaPlayerTest : public PixelTest {
protected:
    MediaPlayerTest() { Build(); }

    // Runs in the constructor, and again in a test that first changes _options; _player then
    // points to the new player.
    void Build() {
        UseScreen({96, 54});
        Object& screen = _scene->Create("Screen");
        screen._layout.size = {19.2f, 10.8f};
        _player = &screen.Add<MediaPlayer>();
        _player->_events.Bind(*this, [this](MediaPlayer&, MediaEvent event, MediaError) {
            EXPECT_EQ(std::this_thread::get_id(), _mainThread) << "decoding threads never call the app";
            _events.push_back(event);
        });
        screen.Add<VideoDisplay>()._player = _player;
    }

    static std::string File(const std::string& name) { return TestData() / "video" / name; }

    /// Runs until `event` or an error; true for the former.
    bool Await(MediaEvent event) {
        // Emptied first, so that an event from before the call cannot end the wait; afterwards the
        // list holds what has come since. Stopping at Error too cuts the wait short when a video
        // fails.
        _events.clear();
        RunUntil([&] { return !_events.empty() && (_events.back() == event || _events.back() == Error); });
        return !_events.empty() && _events.back() == event;
    }

    /// 0 for red, 1 for green and 2 for blue; -1 without a picture.
    int ColourShown() {
        const Color colour = Shown();
        // The channels are tried in this order, and a blend in which none exceeds 0.9 counts as no
        // picture.
        return colour.r > 0.9f ? 0 : colour.g > 0.9f ? 1 : colour.b > 0.9f ? 2 : -1;
    }

    const std::thread::id _mainThread = std::this_thread::get_id();
    WebServer _server;
    MediaPlayer* _player;
    std::vector<MediaEvent> _events;
};

/// The same video as a file, and in the three forms that a server sends.
class MediaFormTest : public MediaPlayerTest, public ::testing::WithParamInterface<const char*> {
protected:
    void Open(bool autoPlay) {
        // A leading slash marks a path on the server; "beeps.mp4" is opened from the test data.
        _player->OpenMedia(GetParam()[0] == '/' ? _server.Url(GetParam()) : File(GetParam()), autoPlay);
    }
};

INSTANTIATE_TEST_SUITE_P(Forms, MediaFormTest,
                         ::testing::Values("beeps.mp4", "/video/beeps.mp4", "/video/hls/beeps.m3u8",
                                           "/video/dash/beeps.mpd"));

TEST_P(MediaFormTest, PlaysToTheEndWithPictureAndSoundInStep) {
    // Both in seconds of the sound that has gone out.
    std::vector<double> beeps, changes;
    double heard = 0, lastLoud = -1;
    App().Shared<AudioOutput>()._mixed.Bind(*this, [&](std::span<const float> samples) {
        for (const float sample : samples) {
            heard += 1.0 / (AudioRate * AudioChannels);
            if (std::abs(sample) < 0.1f) continue;
            // A loud sample begins a beep only after more than half a second without one: from 2.1
            // to 3.0 the gap of 0.9 counts. The initial -1 lets a beep at the very start count as
            // well.
            if (heard - std::exchange(lastLoud, heard) > 0.5) beeps.push_back(heard);
        }
    });

    Open(true);
    int colour = -1;
    ASSERT_TRUE(RunUntil([&] {
        // A blank or blended picture between two colours would read as -1 and add a change, so the
        // count of twelve below rules that out too.
        if (const int now = ColourShown(); std::exchange(colour, now) != now) changes.push_back(heard);
        return _events.size() == 3;
    }));
    EXPECT_EQ(_events, (std::vector{ReadyToPlay, Started, FinishedPlaying}));
    EXPECT_NEAR(_player->Time(), 12, 0.15);
    ASSERT_EQ(beeps.size(), 12u);
    ASSERT_EQ(changes.size(), 12u);
    // The first picture is up before the sound sets off.
    for (std::size_t i = 1; i < beeps.size(); ++i) EXPECT_NEAR(changes[i], beeps[i], 0.05) << "second " << i;
}

TEST_P(MediaFormTest, SeeksBothWaysAndStartsAgainAfterTheEnd) {
    Open(false);
    ASSERT_TRUE(Await(ReadyToPlay));
    // Seconds 7, 2, 9 and 11 leave 1, 2, 0 and 2 when divided by 3. Each seek thus changes the
    // colour, and the picture of the seek before cannot pass for the new one.
    for (const double time : {7.5, 2.5, 9.5, 11.5}) {
        _player->Seek(time);
        EXPECT_TRUE(RunUntil([&] { return ColourShown() == int(time) % 3; })) << time;
        EXPECT_EQ(_player->Time(), time);
    }
    _player->Play();
    ASSERT_TRUE(Await(FinishedPlaying));

    // Play after the end goes back to the start: second 11 was blue, second 0 is red.
    _player->Play();
    EXPECT_TRUE(RunUntil([&] { return ColourShown() == 0; }));
    EXPECT_LT(_player->Time(), 1);
    _player->Seek(99);
    EXPECT_TRUE(Await(FinishedPlaying));
}

TEST_F(MediaPlayerTest, AFileIsUprightTrueInColourAndOnTheVirtualClock) {
    _player->OpenMedia(File("beeps.mp4"), true);
    ASSERT_TRUE(Await(ReadyToPlay));
    RunSeconds(10.5f);
    _player->Pause();
    RunSeconds(1);
    EXPECT_NEAR(_player->Time(), 10.5, 0.001);
    EXPECT_TRUE(Matches(Shown(), Green));
    EXPECT_TRUE(Matches(Shown({0, -5}), White));
}

TEST_F(MediaPlayerTest, PicturesComeWhenReadyWhereFramesDoNotWaitForThem) {
    _options.awaitsWorkers = false;
    Build();
    _player->OpenMedia(File("beeps.mp4"), true);
    EXPECT_TRUE(RunUntil([&] { return ColourShown() == 0; }));
    EXPECT_TRUE(RunUntil([&] { return ColourShown() == 1; }));
    EXPECT_EQ(_events, (std::vector{ReadyToPlay, Started}));
}

TEST_F(MediaPlayerTest, ASilentVideoLoopsUntilToldNotTo) {
    _player->_loop = true;
    _player->OpenMedia(File("silent.mp4"), true);
    RunSeconds(5);
    EXPECT_EQ(_events, (std::vector{ReadyToPlay, Started}));
    // Two whole rounds have gone by and the third is under way, yet no round has sent
    // FinishedPlaying or a second Started.
    EXPECT_NEAR(_player->Time(), 5 - 2 * _player->Duration(), 0.2);
    _player->_loop = false;
    EXPECT_TRUE(Await(FinishedPlaying));
}

TEST_F(MediaPlayerTest, FramesGoOnAndClosingReturnsWhileAServerStalls) {
    // A frame that waited for the server would outlast the player's own time limit, and be followed by its error.
    _player->OpenMedia(_server.Url("/stall"), true);
    RunFrames(30);
    EXPECT_TRUE(_events.empty());

    _server.Stall("/video/dash/chunk-stream0-00003.m4s");
    _player->OpenMedia(_server.Url("/video/dash/beeps.mpd"), true);
    // From beyond 7 seconds, two more would lead past 9 if the clock ran on without the chunk that
    // is held back.
    ASSERT_TRUE(RunUntil([&] { return _player->Time() > 7; }));
    RunSeconds(2);
    EXPECT_LE(_player->Time(), 8);
    _player->CloseMedia();
    RunFrames(5);
    EXPECT_EQ(_events, (std::vector{ReadyToPlay, Started}));
}

TEST_F(MediaPlayerTest, AMissingOrDamagedVideoIsAnError) {
    const std::string whole = *ReadFile(File("beeps.mp4"));
    // The first byte after the tag, so the last of the four keeps what comes before the content
    // intact and has only filler from there on.
    const std::size_t content = whole.find("mdat") + 4;
    const std::string damaged[] = {"", "no video", whole.substr(0, whole.size() * 2 / 3),
                                   whole.substr(0, content) + std::string(whole.size() - content, 'x')};
    const auto path = _dataFolder.Path() / "video.mp4";
    _player->OpenMedia(path, true);
    EXPECT_TRUE(Await(Error));
    for (const std::string& bytes : damaged) {
        ASSERT_EQ(WriteFile(path, bytes), WriteResult::Done);
        _player->OpenMedia(path, true);
        EXPECT_TRUE(Await(Error)) << bytes.size();
        // A video that is cut short may start to play, but running out of data must not pass for
        // its end.
        EXPECT_FALSE(std::ranges::count(_events, FinishedPlaying));
    }
}

TEST_F(MediaPlayerTest, TheWebCannotLeadToALocalFileOrAnUntrustedServer) {
    const WebServer impostor(WebServer::Kind::UntrustedTls);
    // Puts `base` before each match: "$&" stands for the matched text, so "3.ts" becomes `base`
    // followed by "3.ts".
    const auto rebased = [&](const char* manifest, const char* name, const std::string& base) {
        return std::regex_replace(*ReadFile(File(manifest)), std::regex(name), base + "$&");
    };
    _server.Redirect("/file.mp4", "file://" + File("beeps.mp4"));
    _server.Redirect("/impostor.mp4", impostor.Url("/video/beeps.mp4"));
    _server.Answer("/file.m3u8", rebased("hls/beeps.m3u8", R"(\d\.ts)", "file://" + File("hls/")));
    _server.Answer("/impostor.m3u8", rebased("hls/beeps.m3u8", R"(\d\.ts)", impostor.Url("/video/hls/")));
    _server.Answer("/file.mpd", rebased("dash/beeps.mpd", "(init|chunk)-stream", "file://" + File("dash/")));
    _server.Answer("/impostor.mpd", rebased("dash/beeps.mpd", "(init|chunk)-stream", impostor.Url("/video/dash/")));

    for (const char* path :
         {"/file.mp4", "/file.m3u8", "/file.mpd", "/impostor.mp4", "/impostor.m3u8", "/impostor.mpd"}) {
        _player->OpenMedia(_server.Url(path), false);
        EXPECT_FALSE(Await(ReadyToPlay)) << path;
        // Await stops at an Error as well, and the list must hold that alone, with no ReadyToPlay
        // before it.
        EXPECT_EQ(_events, std::vector{Error}) << path;
    }
    EXPECT_TRUE(impostor.Requests().empty());
}

}  // namespace
}  // namespace Testing
