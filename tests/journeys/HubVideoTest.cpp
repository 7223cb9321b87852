/*
 * Opens videos from places on the pathways and checks how each visit ends: played to the end,
 * closed early, failed or offline. A test starts on a pathway, visits a place, waits for the
 * player or the alert, and then makes sure that the child has control again. The failures are set
 * up by changing a video's id, by a local web server that gives chosen answers, or by taking the
 * network away.
 */
#include "app/content/Pathway/PathwayVideoPlayer.h"
#include "app/core/Data/DataConfigs/DataConfigVideo.h"
#include "app/core/Video/VimeoVideoAPI.h"
#include "tests/journeys/HubJourney.h"
#include "tests/support/WebServer.h"

namespace Testing {
namespace {

using HubVideoJourney = HubJourney;
using TL::World::Video::VideoState;

// Looks the player up anew at each call, so no reference outlives its scene. A pathway must be
// loaded, because front() needs at least one player.
TL::World::Video::VideoController& Player() {
    return *App().Scenes().FindAll<PathwayVideoPlayer>().front()->_videoController;
}

TEST_F(HubVideoJourney, PlaysClosesItselfUnlocksTheSillyThingsAndBringsTheMusicBack) {
    StartOn(CharacterType::Yellow);
    EXPECT_FALSE(Place("thing-banana-in-boots").isVisible());

    _driver->Visit("Place-VideoEpisode");
    _driver->Await("the video", [] { return Player().isPlaying(); });
    // The log starts once the video is playing, so the count of voices below leaves out what was
    // spoken before.
    const SoundLog sounds;
    EXPECT_FALSE(SoundLog::IsPlaying("music/"));
    // The place counts as completed while the video is still playing, not when it ends.
    EXPECT_TRUE(Profile().HasCompletedPathwayActivity("video-story-rainbow"));
    // Taken just after playback began, so the present time plus the full duration gives the end,
    // to within the second allowed below.
    const double end = App().Time() + Player().duration();

    _driver->Await("the end of the video", HasControl);
    EXPECT_NEAR(App().Time(), end, 1);
    EXPECT_EQ(sounds.Requested("vo/"), 0);
    _driver->Wait(1);
    EXPECT_TRUE(SoundLog::IsPlaying("music/hub"));

    _driver->Visit("thing-banana-in-boots");
    AwaitControl();
    EXPECT_TRUE(Profile().HasCompletedPathwayActivity("thing-banana-in-boots"));
}

TEST_F(HubVideoJourney, CanBeClosedAtAnyMomentAndOpenedAgain) {
    StartOn(CharacterType::Red);
    const Ref<Object> star = Place("video-song-colours")._itemDisplay->_newContentStar;
    EXPECT_TRUE(star->IsActive());
    // The first pass closes the popover as soon as its button takes taps, the second two seconds
    // later.
    for (const float after : {0.f, 2.f}) {
        _driver->Visit("Place-VideoSong");
        _driver->Await("the close button", [&] { return _driver->TakesTaps("Button-Close"); });
        _driver->Wait(after);
        _driver->Await(
            "the popover to close",
            [&] {
                // The condition is tested repeatedly, so a tap that comes too early to count is
                // followed by another. It must give control back within two seconds.
                if (_driver->TakesTaps("Button-Close")) _driver->Tap("Button-Close");
                return HasControl();
            },
            2);
        _driver->Wait(1);
        EXPECT_FALSE(Player().isPlaying());
        EXPECT_TRUE(SoundLog::IsPlaying("music/hub"));
        EXPECT_FALSE(star->IsActive());
        ExpectToWalk();
    }
}

TEST_F(HubVideoJourney, VideoThatFailsCanStillBeClosed) {
    StartOn(CharacterType::Red);
    // Regional ids that differ send even a shipped video to the host.
    App().Assets().LoadNow<DataConfigVideo>("video-song-colours")->_videoIdUK = "no number";
    _driver->Visit("Place-VideoSong");
    _driver->AwaitLog("[StateVideoPlayer] Loading Hosted Video: video-song-colours | no number");
    _driver->AwaitObject("Button-Close");
    _driver->Tap("Button-Close");
    ExpectToWalk();
    EXPECT_TRUE(TakeErrors("not a number"));
}

TEST_F(HubVideoJourney, AStreamedVideoThatFailsAfterTheHostAnswersKeepsItsRingAndOnlyTheCloseButton) {
    WebServer host;
    _options.settings = {{"VIDEO_HOST_URL", host.Url()}, {"VIDEO_HOST_TOKEN", "0123456789abcdef0123456789abcdef"}};
    StartOn(CharacterType::Red);
    App().Assets().LoadNow<DataConfigVideo>("video-song-colours")->_videoIdUK = "42";
    const auto hasFailed = [] { return Player().state() == VideoState::Error; };
    // An address that never answers may give no error to wait for, so this case is reached once
    // the server has been asked for it twice.
    const auto isStalled = [&] { return std::ranges::count(host.Requests(), "/stall", &httplib::Request::path) == 2; };
    // A manifest that is not there, an address that is refused, and one that never answers.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {host.Url("/missing"), hasFailed}, {"http://127.0.0.1:1/", hasFailed}, {host.Url("/stall"), isStalled}};
    for (const auto& [manifest, hasGotThere] : cases) {
        // The server answers the request for the video itself properly. What fails is the manifest
        // that its answer links to.
        host.Answer("/videos/42",
                    R"({"name": "Song", "uri": "/videos/42", "play": {"dash": {"link": ")" + manifest + "\"}}}");
        // A short limit keeps the waits for the silent address brief.
        Player()._videoAPI->_timeLimit = 0.2f;
        _driver->Visit("Place-VideoSong");
        _driver->Await(manifest, hasGotThere, 30);
        _driver->Wait(1);
        // The ring stays and no picture appears, so the close button is the way out in each of the
        // three cases.
        EXPECT_TRUE(_driver->Find("Display/Loading")) << manifest;
        EXPECT_FALSE(_driver->Find("Display/Picture")) << manifest;
        for (const char* button : {"Button-VideoPlay", "Button-VideoPause", "Button-FullScreen"}) {
            EXPECT_FALSE(_driver->TakesTaps(button)) << manifest << " " << button;
        }
        _driver->Tap("Button-Close");
        ExpectToWalk();
    }
    EXPECT_TRUE(TakeErrors("VIDEO ERROR: LoadFailed"));
}

TEST_F(HubVideoJourney, OfflineItOpensTheAlertInstead) {
    // Set before StartOn, because the app is started there with these options.
    _options.network = Network::Offline;
    StartOn(CharacterType::Yellow);
    _driver->Visit("Place-VideoEpisode");
    _driver->AwaitScene("OfflineAlerts");
    _driver->Await(
        "the spoken alert", [] { return SoundLog::IsPlaying("vo/hub/offline"); }, 2);
    EXPECT_FALSE(_driver->Find("VideoPopover"));
    // No video was played, so the reward that the first test wins at this same place must still be
    // locked.
    EXPECT_FALSE(Profile().HasUnlocked(ProfileProgressRewards::SillyThings));

    _driver->AwaitObject("Panel/Button-Back");
    _driver->Tap("Panel/Button-Back");
    ExpectToWalk();
    EXPECT_FALSE(_driver->InScene("OfflineAlerts"));
}

}  // namespace
}  // namespace Testing
