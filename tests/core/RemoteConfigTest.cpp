/*
 * Runs the remote config component against a local web server and asks it for values over the
 * RemoteBus. Each launch restarts the app while the server and the data folder live on, so the
 * answer cached by one run is there for the next. Tests wait for a log line that tells which
 * source won, be it the server, the cache or the defaults, and only then ask for keys. The last
 * test lets scene loaders act on the answers.
 */
#include "core/RemoteConfig/RemoteConfig.h"
#include "core/RemoteConfig/RemoteConfigSceneLoader.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/WebServer.h"

namespace Testing {
namespace {

using namespace Kelvara;

class RemoteConfigTest : public EngineTest {
protected:
    RemoteConfigTest() {
        _options.settings["REMOTE_CONFIG_URL"] = _server.Url("/config");
        // The value of "big" exceeds 2,147,483,647, so it comes back intact only through a 64-bit
        // path.
        _server.Answer("/config", R"({"snow": true, "count": 3, "big": 5000000000, "rate": 0.5, "word": "hi"})");
    }

    /// A new run of the app.
    Object& Launch() {
        Restart();
        // Cleared after the restart, so that counts of log lines cover this run alone.
        _lines.clear();
        AppBuildData::RegisterAssets(App().Assets());
        Object& object = _scene->Root().CreateInactive("Remote");
        auto& remote = object.Add<RemoteConfig>();
        remote._eventBus = &App().Shared<RemoteBus>();
        remote._appConfig = AppBuildData::activeConfig();
        object.SetActive(true);
        return object;
    }

    bool Await(std::string_view line) {
        return RunUntil([&] { return Logged(line) > 0; });
    }

    /// Every answer that the request gets.
    template <class T>
    std::vector<T> Ask(void (RemoteBus::*dispatch)(const std::string&, const Callback<T>&), const std::string& key) {
        // The callback writes to this local by reference, so an answer has to come before the
        // dispatch returns. An empty result means that nobody answered.
        std::vector<T> answers;
        (App().Shared<RemoteBus>().*dispatch)(key, {*this, [&](T value) { answers.push_back(value); }});
        return answers;
    }
    // Throws when there is no answer, which fails the test instead of passing for a zero.
    int Count() { return Ask(&RemoteBus::DispatchGetInt, "count").at(0); }

    WebServer _server;
};

TEST_F(RemoteConfigTest, FetchesForThisBuildAndAnswersEachRequestOnce) {
    Object& remote = Launch();
    ASSERT_TRUE(Await("New settings loaded this session"));
    EXPECT_EQ(_server.Requests().at(0).target,
              fmt::format("/config?environment={}&appVersion=1.0.0&buildNumber={}",
                          AppBuildData::activeConfig()->environment, AppBuildData::activeConfig()->buildNumber));
    EXPECT_EQ(Logged("Loading Active App Build Data Config"), 1);

    // An inactive component must not answer. Once it is active again, exactly one answer is
    // expected, since a second subscription would add another element to the vector.
    remote.SetActive(false);
    EXPECT_TRUE(Ask(&RemoteBus::DispatchGetBool, "snow").empty());
    remote.SetActive(true);
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetBool, "snow"), std::vector{true});
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetInt, "count"), std::vector{3});
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetLong, "big"), std::vector<std::int64_t>{5'000'000'000});
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetFloat, "rate"), std::vector{0.5f});
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetString, "word"), std::vector<RemoteBus::Text>{"hi"});

    // A value of the wrong type yields zero, while a missing string yields no value at all.
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetInt, "word"), std::vector{0});
    EXPECT_EQ(Ask(&RemoteBus::DispatchGetString, "missing"), std::vector<RemoteBus::Text>{std::nullopt});
    EXPECT_EQ(Logged("Key not found in remote config: missing"), 1);
}

TEST_F(RemoteConfigTest, TheLastGoodAnswerOutlivesBadAndLateOnes) {
    Launch();
    ASSERT_TRUE(Await("New settings"));

    // In turn: no JSON, JSON that is not an object, a good body with an error status, and a good
    // body padded with 1,048,576 spaces. The last two carry a count of 9, so taking either by
    // mistake would show up against the cached 3.
    const std::pair<std::string, int> badAnswers[] = {
        {"<html>", 200}, {"[1]", 200}, {R"({"count": 9})", 500}, {R"({"count": 9})" + std::string(1 << 20, ' '), 200}};
    for (const auto& [body, status] : badAnswers) {
        _server.Answer("/config", body, status);
        Launch();
        ASSERT_TRUE(Await("using cached values"));
        EXPECT_EQ(Logged("[RemoteConfigService]"), 1);
        EXPECT_EQ(Count(), 3);
    }

    _server.Stall("/config");
    Launch();
    // The stalled request is still open after these frames, so the 3 can only come from the cache.
    RunFrames(10);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Logged("Data has not been fetched"), 1);
}

TEST_F(RemoteConfigTest, DefaultsServeWithADamagedCacheOrNoAddress) {
    const auto cache = _dataFolder.Path() / "remote-config.json";
    // A lone brace is not valid JSON. The damaged file is expected to be set aside under a new
    // name, and the defaults take over.
    ASSERT_EQ(WriteFile(cache, "{"), WriteResult::Done);
    _options.network = Network::Offline;
    Launch();
    ASSERT_TRUE(Await("using default values"));
    EXPECT_TRUE(exists(_dataFolder.Path() / "remote-config.json.corrupt"));

    ASSERT_EQ(WriteFile(cache, R"({"count": 3})"), WriteResult::Done);
    // The cache is sound this time, but without an address it is not used either: count is 0, not
    // 3.
    _options.settings.clear();
    Launch();
    ASSERT_TRUE(Await("using default values"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(RemoteConfigTest, ASwitchThatIsOnKeepsItsSceneLoadedWhileItsLoaderLives) {
    Launch();
    ASSERT_TRUE(Await("New settings"));
    Object& loaders = _scene->Create("Loaders");
    // One string serves as config key, scene address and scene name. The server's answer has
    // "snow" but no "pumpkins", so the second loader must load nothing.
    for (const std::string key : {"snow", "pumpkins"}) {
        App().Assets().RegisterScene(key, [](Scene&) {});
        auto& loader = loaders.Add<RemoteConfigSceneLoader>();
        loader._eventBus = &App().Shared<RemoteBus>();
        loader._remoteConfigKey = key;
        loader._contentScene = key;
    }
    ASSERT_TRUE(Await("[SeasonalRemoteContent] Scene Loaded: snow"));
    // Gives the unwanted scene a few more frames in which it could appear.
    RunFrames(5);
    EXPECT_FALSE(App().Scenes().FindScene("pumpkins"));
    loaders.Destroy();
    RunFrames();
    EXPECT_FALSE(App().Scenes().FindScene("snow"));
}

}  // namespace
}  // namespace Testing
