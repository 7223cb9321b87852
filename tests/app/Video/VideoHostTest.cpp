/*
 * Plays videos through a local web server that stands for the video host, from the metadata
 * request to the end of playback. Each test sets what the host will answer, starts a load, runs
 * frames until a state or a log line appears, and then checks states, logs and the requests
 * received. The token matters throughout: it goes to the host with the metadata request, must not
 * reach the servers that hold the files, and must not show in the log.
 */
#include "tests/app/Video/VideoTest.h"

namespace Testing {
namespace {

using enum VideoState;
using VideoHostTest = VideoTest;

TEST_F(VideoHostTest, DashHlsAndProgressiveVideosPlayToTheEnd) {
    // A second server, apart from the host, so that the requests for files can be checked on their
    // own.
    WebServer files;
    // The DASH link points at an address that only redirects, and the log must later show the
    // address it leads to.
    files.Redirect("/manifest", files.Url("/video/dash/beeps.mpd"));
    const std::function<void()> offers[] = {
        [&] { OfferManifest("dash", files.Url("/manifest")); },
        [&] { OfferManifest("hls", files.Url("/video/hls/beeps.m3u8")); },
        [&] {
            // Both kinds are offered, but the DASH link leads to a port where nothing answers, so
            // the video can reach its end only through HLS.
            Offer(R"("play": {"dash": {"link": "https://127.0.0.1:1/"}, "hls": {"link": ")" +
                  files.Url("/video/hls/beeps.m3u8") + "\"}}");
        },
        [&] {
            _api->_selectedResolution = StreamingResolution::x240p;
            // The only file is 36 high, far from the 240 asked for, and must be played all the
            // same. Its size does not fit in 32 bits, and its frame rate is not a whole number.
            Offer(R"("files": [{"height": 36, "fps": 29.97, "size": 5000000000, "link": ")" +
                  files.Url("/video/beeps.mp4") + "\"}]");
        }};
    for (const auto& offer : offers) {
        offer();
        // Drops what earlier offers left, so the list below covers one load.
        _states.clear();
        _video->LoadVimeoVideo("42", true);
        ASSERT_TRUE(Await(Complete));
        EXPECT_EQ(_states, (std::vector{Loading, Prepared, Playing, Complete}));
        EXPECT_NEAR(_video->time(), 12, 0.15);
    }
    EXPECT_EQ(Logged("Video ready: " + files.Url("/video/dash/beeps.mpd")), 1);
    EXPECT_EQ(Logged("[Vimeo] No DASH manfiest found. Defaulting to HLS."), 1);

    const auto request = _host.Requests().at(0);
    EXPECT_EQ(request.target, "/videos/42?fields=name,uri,duration,width,height,spatial,play,files,description");
    EXPECT_EQ(request.get_header_value("Authorization"), std::string("bearer ") + Token);
    EXPECT_EQ(request.get_header_value("Accept"), "application/vnd.vimeo.*+json;version=3.4");
    // The token belongs to the host alone, even though the links to these files came in its
    // answers.
    for (const auto& other : files.Requests()) EXPECT_FALSE(other.has_header("Authorization"));
}

TEST_F(VideoHostTest, EveryBadAnswerIsReportedOnceAndLeavesTheVideoLoading) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { _host.Answer("/videos/42", std::string("bad ") + Token, 401); },
         "401 Unauthorized request. Are you using a valid token? - bad *"},
        {[&] { _host.Answer("/videos/42", "oops", 500); }, "description - oops - oops"},
        {[&] { Offer(R"("error": "gone")"); }, "Error: Video could not be found - "},
        {[&] { Offer(R"("user": {"account": "basic"})"); }, "Error: Video Not Found! - "},
        {[&] { OfferManifest("dash", File()); }, "Error: Video Not Found! - "},
        {[&] { OfferManifest("dash", "file://" + File()); }, "Error: Video Not Found! - "},
        {[&] { _host.Answer("/videos/42", "<html>"); }, "metadata cannot be read"},
        {[&] { _host.Answer("/videos/42", "[]"); }, "metadata cannot be read"},
        {[&] { _host.Answer("/videos/42", std::string(2 << 20, ' ')); }, "The answer is too large"},
        {[&] {
             _host.Stall("/videos/42");
             // Keeps the wait for the stalled answer short. The limit stays in force, so a case
             // added after this one would run under it too.
             _api->_timeLimit = 0.05f;
         },
         "[VimeoApi] It seems like you are not connected to the internet"},
    };
    for (const auto& [prepare, line] : cases) {
        prepare();
        // Several cases share a line, "Video Not Found!" among them, so the count is compared with
        // its value before the load.
        const int before = Logged(line);
        _failures = 0;
        _video->LoadVimeoVideo(42, true);
        ASSERT_TRUE(RunUntil([&] { return _failures > 0; })) << line;
        // Leaves time for a second report, which would make the count 2.
        RunFrames(5);
        EXPECT_EQ(_failures, 1) << line;
        EXPECT_EQ(Logged(line), before + 1) << line;
    }
    // Ten loads leave a single entry: the state stays at Loading after each failure, so no further
    // change is reported.
    EXPECT_EQ(_states, std::vector{Loading});
    EXPECT_EQ(Logged("You do not have permission to stream videos"), 1);
}

TEST_F(VideoHostTest, NothingIsAskedWithoutATokenOrAnId) {
    _api->LoadVideo(true);
    EXPECT_TRUE(TakeErrors("[Vimeo] Can't load video. No video was specificed."));
    _api->LoadVideo("no id here", true);
    EXPECT_TRUE(TakeErrors("[VideoAPI] Invalid Vimeo URL: no id here"));
    // "12a" must not be read as 12, and 99999999999 is too large for a 32-bit number. Each of the
    // three counts as one failure.
    for (const std::string id : {"", "12a", "99999999999"}) _video->LoadVimeoVideo(id, true);
    EXPECT_TRUE(TakeErrors("not a number"));
    EXPECT_EQ(_failures, 3);

    _api->_vimeoToken.clear();
    _api->LoadVideo(true);
    EXPECT_TRUE(TakeErrors("[Vimeo] No Token Set."));
    _video->LoadVimeoVideo(42, true);
    RunFrames(20);
    // A missing token is logged but adds no failure to the three from the bad ids.
    EXPECT_EQ(_failures, 3);
    EXPECT_EQ(Logged("[VimeoVimeoApi] Error"), 0);
    EXPECT_TRUE(_host.Requests().empty());
}

TEST_F(VideoHostTest, APageAddressGivesItsIdAndWithoutPreloadOpensNothing) {
    OfferManifest("dash", _host.Url("/video/dash/beeps.mpd"));
    // The id is the last part of the address; the digits in "top10" must not be taken for it.
    _api->LoadVideo("https://vimeo.com/channels/top10/42", false);
    ASSERT_TRUE(RunUntil([&] { return _api->IsVideoMetadataLoaded(); }));
    RunFrames(20);
    // The one request is for the metadata. Without preload the manifest is left alone.
    EXPECT_EQ(_host.Requests().size(), 1u);
}

TEST_F(VideoHostTest, AManifestThatCannotBeResolvedIsOpenedAsItStands) {
    OfferManifest("dash", _host.Url("/missing"));
    _video->LoadVimeoVideo(42, false);
    ASSERT_TRUE(Await(Error));
    EXPECT_TRUE(TakeErrors("VIDEO ERROR: LoadFailed"));
    // The unresolved address is handed to the player unchanged, and the load fails there rather
    // than earlier.
    EXPECT_EQ(Logged("Video ready: " + _host.Url("/missing")), 1);
}

TEST_F(VideoHostTest, StoppingClearingOrANewLoadCancelsTheLoadUnderWay) {
    OfferManifest("dash", _host.Url("/video/dash/beeps.mpd"));
    // Each way of cancelling is paired with the state it must leave, which a late answer may not
    // change.
    const std::pair<std::function<void()>, VideoState> cases[] = {
        {[&] { _video->Stop(); }, Stopped},
        {[&] { _video->Clear(); }, Waiting},
        {[&] { _video->LoadLocalVideo(File(), false); }, Prepared}};
    for (const auto& [cancel, state] : cases) {
        // While the metadata is on its way, and while the manifest is.
        for (const char* stage : {"Loading Vimeo Video", "Preloading"}) {
            // Without this the stage's line from the previous load would end the wait below at
            // once.
            _lines.clear();
            _video->LoadVimeoVideo(42, true);
            ASSERT_TRUE(RunUntil([&] { return Logged(stage) > 0; }));
            cancel();
            // Long enough for the cancelled answer to arrive, so that a load that was not really
            // cancelled would show itself.
            RunFrames(200);
            EXPECT_EQ(_video->state(), state) << stage;
            EXPECT_EQ(Logged("Video ready"), 0) << stage;
        }
    }
}

TEST_F(VideoHostTest, PlayPressedBeforeTheHostAnswersStillPlays) {
    OfferManifest("dash", _host.Url("/video/dash/beeps.mpd"));
    _video->LoadVimeoVideo(42, false);
    // No frame has run since the load began, so Play has to be remembered until the video is
    // ready.
    _video->Play();
    EXPECT_TRUE(RunUntil([&] { return _video->time() > 0; }));
}

TEST_F(VideoHostTest, TheNearestResolutionAtOrBelowIsChosen) {
    using enum StreamingResolution;
    // The heights are out of order and the manifest entry has none, so neither the order nor a
    // missing height may mislead the choice.
    const auto video = VimeoVideoMetadata::Read(JsonNode::FromText(R"({"name": "", "uri": "/videos/12345", "files": [
        {"height": 360, "link": "low"}, {"quality": "dash", "link": "manifest"}, {"height": 1080, "link": "high"},
        {"height": 540, "link": "middle"}]})",
                                                                   "test"));
    // Taken from the end of the uri.
    EXPECT_EQ(video.id, 12345);
    EXPECT_EQ(video.GetAdaptiveVideoFileURL(), "manifest");
    EXPECT_EQ(video.GetHighestResolutionVideoFileURL(), "high");
    EXPECT_EQ(video.GetVideoFileUrlByResolution(x540p), "middle");
    EXPECT_EQ(Logged("Defaulting"), 0);
    // For 720 the candidates at or below are 360 and 540, so 540 wins and 1080 is passed over. The
    // exact match above logs nothing.
    EXPECT_EQ(video.GetVideoFileUrlByResolution(x720p_HD), "middle");
    EXPECT_EQ(Logged("does not have a x720p_HD resolution. Defaulting to 540p."), 1);
    // Nothing is at or below 240, so the lowest file, 360, is used.
    EXPECT_EQ(video.GetVideoFileUrlByResolution(x240p), "low");
    // With no files at all there is nothing to fall back on, and the result is null.
    EXPECT_EQ(VimeoVideoMetadata().GetVideoFileByResolution(x240p), nullptr);
}

/// A host over plain http, somewhere other than this machine.
class PlainHostTest : public VideoTest, public testing::WithParamInterface<const char*> {
protected:
    PlainHostTest() : VideoTest(GetParam()) {}
};

TEST_P(PlainHostTest, IsNeverSentTheToken) {
    // Whatever the client does, nothing leaves this machine.
    App().SetNetwork(Network::Offline);
    _video->LoadVimeoVideo(42, true);
    RunFrames(5);
    EXPECT_EQ(_failures, 1);
    EXPECT_EQ(Logged("Error: The token goes over https alone, or to this machine - " + std::string(GetParam())), 1);
    // The address is refused before the network is tried; otherwise the offline message would be
    // logged.
    EXPECT_EQ(Logged("The network is switched off"), 0);
}

INSTANTIATE_TEST_SUITE_P(Addresses, PlainHostTest,
                         testing::Values("http://example.org", "HTTP://127.0.0.1.example.org",
                                         "http://127.0.0.1@example.org"));

}  // namespace
}  // namespace Testing
