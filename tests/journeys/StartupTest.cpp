/*
 * Covers the way from launch to the title, and then the changes between scenes that the scene
 * channels ask for. The startup tests use Launch() where they must step in before the title is
 * reached, and Start() where they need a finished startup. The scene changes run on bare scenes,
 * so the tests themselves raise the ready and give-up signals that decide when the overlay lifts
 * and where the app goes.
 */
#include "app/content/Content.h"
#include "app/core/SceneChannels.h"
#include "core/AppBuildData/AppBuildData.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/storage/KeyValueFile.h"
#include "tests/journeys/Journey.h"

namespace Testing {
namespace {

using namespace TL;
using Names = std::vector<std::string>;

using Startup = Journey;

TEST_F(Startup, EndsOnTheTitleWithTheFirstSceneGone) {
    Start();
    EXPECT_EQ(_driver->Scenes(), (Names{"PersistentManagers", "Title"}));
    EXPECT_EQ(App().GetPreferences().GetInt("APP_VERSION_CHANGED"), 1);
    EXPECT_EQ(App().GetPreferences().GetString("APP_LAST_VERSION"), AppVersion);
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(Startup, TheBuildConfigurationOutlivesTheFirstScene) {
    Launch();
    _driver->Await("the boot object", [&] { return Logged("[Boot] Boot Loaded") > 0; });
    // The reference is taken while the boot object is up and tested after the title has come, so
    // it must not die with the first scene.
    const Ref config = Kelvara::AppBuildData::activeConfig();
    _driver->AwaitScene("Title");
    EXPECT_TRUE(config);
}

TEST_F(Startup, TheVersionFlagComparesEachOfTheFirstTwoNumbersWithTheFirstStart) {
    int major = 0, minor = 0;
    ASSERT_EQ(std::sscanf(AppVersion, "%d.%d", &major, &minor), 2);
    // The flag is 0 when neither number of the first start lies below the app's. With an app at
    // 2.3, a first start at 2.3.99 or 3.4 gives 0, 1.8 gives 1 for its major number, and 3.2 gives
    // 1 for its minor number although it is the later version.
    const std::pair<std::string, int> cases[] = {
        {AppVersion, 0},
        {fmt::format("{}.{}.99", major, minor), 0},
        {fmt::format("{}.{}", major + 1, minor + 1), 0},
        {fmt::format("{}.{}", major - 1, minor + 5), 1},
        {fmt::format("{}.{}", major + 1, minor - 1), 1},
        {"rubbish", 1},
    };
    for (const auto& [first, flag] : cases) {
        Launch();
        // The stored version has to be in place before startup compares it, hence Launch() and not
        // Start().
        App().GetPreferences().SetString("APP_LAST_VERSION", first);
        _driver->AwaitScene("Title");
        EXPECT_EQ(App().GetPreferences().GetInt("APP_VERSION_CHANGED"), flag) << first;
        // Startup must leave an existing first version as it is, even one that cannot be read.
        EXPECT_EQ(App().GetPreferences().GetString("APP_LAST_VERSION"), first);
    }
}

TEST_F(Startup, APieceThatIsMissingEndsTheAppWithASentence) {
    for (const std::string missing : {"boot-template", "boot-data", "PersistentManagers", "Title"}) {
        Launch();
        App().Assets()._faults.failLoad = [missing](const std::string& address) { return address == missing; };
        _driver->Await(
            "the end", [] { return App().ExitCode().has_value(); }, 2);
        EXPECT_EQ(App().ExitCode(), 1);
        EXPECT_TRUE(TakeErrors("Tintlings cannot start because")) << missing;
        // Further errors may follow from the missing piece; they are dropped so that the next one
        // starts with an empty list.
        _errors.clear();
    }
}

/// Changes between scenes that do nothing by themselves.
class SceneChange : public Journey {
protected:
    SceneChange() {
        _options.size = {480, 216};
        Start();
        for (const char* name : {"A", "B", "Overlay"}) {
            // The scenes hold a camera with a black background and nothing that raises sceneReady,
            // so a bright pixel must come from the overlay.
            App().Assets().RegisterScene(
                name, [](Scene& scene) { scene.Create("Camera").Add<Camera>()._background = Color::Black(); });
        }
        _channels = &App().Shared<SceneChannels>();
    }

    void GoTo(const std::string& scene) {
        _channels->sceneLoad.Raise(scene, true, true, true);
        _driver->AwaitScene(scene);
    }

    Names Shown() const {
        Names names = _driver->Scenes();
        std::erase(names, "PersistentManagers");
        return names;
    }

    bool IsCovered() const { return _driver->Find("Loading Animation/Canvas"); }

    SceneChannels* _channels = nullptr;
};

TEST_F(SceneChange, TheOverlayCoversTheScreenUntilTheSceneIsReadyAndOtherRequestsAreDropped) {
    _channels->sceneLoad.Raise("A", true, false, true);
    // The second request arrives while the first is under way and must be dropped, not queued.
    _channels->sceneLoad.Raise("B", true, false, true);
    _driver->Wait(0.3f);
    EXPECT_EQ(Shown(), Names{"Title"});
    _driver->Wait(5);
    EXPECT_EQ(Shown(), Names{"A"});
    EXPECT_GT(App().GetGraphics().Screenshot().Pixel(0, 0).r, 0.9f);

    _channels->sceneReady.Raise();
    _driver->Wait(0.2f);
    // Only 0.2 seconds after the ready signal the change is not yet over, so this request is
    // dropped as well.
    _channels->sceneLoad.Raise("B", true, false, true);
    _driver->Wait(3);
    EXPECT_EQ(Shown(), Names{"A"});
    // The middle of the 480 by 216 screen is black again, which shows that the overlay has gone.
    EXPECT_EQ(App().GetGraphics().Screenshot().Pixel(240, 108), Color::Black());
}

TEST_F(SceneChange, AnOverlaySceneIsRemovedOnlyThroughItsOwnReference) {
    const AssetReference overlay = "Overlay";
    _channels->sceneLoad.Raise(overlay, false, true, false);
    _driver->AwaitScene("Overlay");
    // The text makes a new reference to the same address, and that must not unload the scene; the
    // object used for loading does.
    _channels->sceneUnload.Raise("Overlay");
    EXPECT_EQ(Shown(), (Names{"Title", "Overlay"}));
    _channels->sceneUnload.Raise(overlay);
    EXPECT_EQ(Shown(), Names{"Title"});
}

TEST_F(SceneChange, AFailedLoadKeepsTheSceneLiftsTheOverlayAndAllowsTheNext) {
    GoTo("A");
    _channels->sceneLoad.Raise("Nowhere", true, false, true);
    _driver->AwaitScene("A");
    EXPECT_TRUE(TakeErrors("Nowhere") && TakeErrors("Failed to load addressable scene."));
    EXPECT_FALSE(IsCovered());
    GoTo("B");
}

TEST_F(SceneChange, ASceneThatGivesUpLeadsBackAndFailingThatToTheTitle) {
    for (const bool wayBackIsBroken : {false, true}) {
        GoTo("A");
        // The fault is set once A is showing, so it can only hit the way back.
        App().Assets()._faults.failLoad = [=](const std::string& address) { return wayBackIsBroken && address == "A"; };
        _channels->sceneLoad.Raise("B", true, false, true);
        _driver->Await("B", [&] { return _driver->InScene("B"); });
        _channels->sceneGaveUp.Raise();
        // No scene may be shown for a moment between the two, so an empty list doesn't count as
        // having returned.
        _driver->Await("the way back", [&] { return !Shown().empty() && !_driver->InScene("B"); });
        EXPECT_TRUE(IsCovered());
        // The scene that is returned to stays covered until it is reported ready, just like one
        // loaded by request.
        _channels->sceneReady.Raise();
        _driver->AwaitScene(wayBackIsBroken ? "Title" : "A");
        EXPECT_FALSE(IsCovered());
    }
    _errors.clear();
}

}  // namespace
}  // namespace Testing
