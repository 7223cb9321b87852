#pragma once

#include "app/core/UI/Panels.h"
#include "app/core/Video/VideoPlayerBuilder.h"
#include "app/core/Video/VimeoVideoAPI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WebServer.h"

namespace Testing {

using namespace TL::World::Video;

/// A video player on a canvas, and a video host on loopback.
class VideoTest : public EngineTest {
protected:
    static constexpr const char* Token = "0123456789abcdef0123456789abcdef";

    /// Without `hostUrl`, the host is `_host`.
    explicit VideoTest(const std::string& hostUrl = {}) {
        _options.settings = {{"VIDEO_HOST_URL", hostUrl.empty() ? _host.Url() : hostUrl}, {"VIDEO_HOST_TOKEN", Token}};
        Restart();
        _scene->Create("Camera").Add<Camera>();
        const VideoPlayerParts player = AddVideoPlayer(TL::AddScreenCanvas(*_scene), 1100);
        _root = &player.root;
        _video = &player.controller;
        _api = _video->_videoAPI.Get();
        _api->_debug = true;
        _video->Event_VideoStateChange.Bind(*this, [this](VideoState state) { _states.push_back(state); });
        _video->Event_ErrorCallback.Bind(*this, [this] { ++_failures; });
        RunFrames();
    }

    ~VideoTest() override {
        // The player announces that it is cleared as the app ends, while there is still a list to note that in.
        _app.reset();
        EXPECT_EQ(Logged(Token), 0);
    }

    static std::string File() { return TestData() / "video/beeps.mp4"; }

    /// The host's answer for video 42.
    void Offer(const std::string& members) {
        _host.Answer("/videos/42", R"({"name": "Beeps", "uri": "/videos/42", )" + members + "}");
    }
    void OfferManifest(const std::string& kind, const std::string& link) {
        Offer(R"("play": {")" + kind + R"(": {"link": ")" + link + "\"}}");
    }

    bool Await(VideoState state) {
        return RunUntil([&] { return _video->state() == state; });
    }

    WebServer _host;
    Object* _root;
    VideoController* _video;
    VimeoVideoAPI* _api;
    std::vector<VideoState> _states;
    int _failures = 0;
};

}  // namespace Testing
