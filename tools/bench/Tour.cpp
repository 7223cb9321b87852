/*
 * Drives the running app along one fixed route and names the stops to a callback, so that a caller
 * can tie what it measures to a place. Tour goes from the title through the hubs, a present, a
 * video and the games to the archive, and a step may rely on the scene in which the one before
 * ended. PlayTour wraps it and turns errors logged on the way into an exception. The other
 * functions give the app's options and run single frames for timing.
 */
#include "tools/bench/Tour.h"

#include <GLES3/gl3.h>

#include "app/core/Data/ActivityData.h"
#include "app/core/Data/Rewards/RewardData.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "app/core/SceneChannels.h"
#include "tests/journeys/PlayColourMixing.h"
#include "tests/journeys/PlayDressingUp.h"
#include "tests/journeys/PlayOrderOfTheHues.h"
#include "tests/journeys/PlaySortingExpress.h"

namespace Bench {

namespace {

using namespace TL;
using namespace TL::World;
using Drive::Driver;

/// In seconds.
constexpr float Stay = 5;

class Tour final : public Referable {
public:
    Tour(Driver& driver, std::function<void(const std::string&)> arrive) : _driver(driver), _arrive(std::move(arrive)) {
        // main() switches the log's own printing off, so errors are passed on to stderr here.
        Log::Written().Bind(*this, [](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
        });
    }

    void Play() {
        SeeTitleAndGrownUps();
        for (const CharacterType colour : EnumValues<CharacterType>()) {
            if (colour != CharacterType::None) WalkHub(colour);
        }
        // The walk ends in the last colour's hub. The video and the games below count on the red
        // one.
        OpenHub(CharacterType::Red);
        OpenPresent();
        WatchVideo();

        while (App().Shared<RewardData>().UnlockReward()) continue;
        // The records with the most on screen.
        PlayGame("sorting-violet", Testing::Sorting::SceneName, Testing::PlaySortingExpress);
        PlayGame("hues-magenta", Testing::HuesScene, Testing::PlayOrderOfTheHues);
        PlayGame("mixing-pink", Testing::Mixing::SceneName, Testing::PlayColourMixing);
        PlayGame("dressing-red", Testing::Dressing::SceneName, [](Driver& driver) {
            // Adds a stretch of the scene at rest before the play begins.
            driver.Wait(Stay);
            Testing::PlayDressingUp(driver);
        });
        PlayGame("colouring-red", "Game-CreativeColouring", [this](Driver&) { Paint(); });
        BrowseArchive();
    }

private:
    void Press(const std::string& button) {
        _driver.AwaitObject(button);
        _driver.Tap(button);
    }

    void SeeTitleAndGrownUps() {
        _arrive("Title");
        _driver.AwaitScene("Title");
        _driver.Wait(Stay);

        _arrive("Title, gate");
        Press("Button-Parents");
        _driver.Wait(Stay);
        for (const char* key : {"Key-1", "Key-9", "Key-8", "Key-0"}) Press(key);

        _arrive("GrownUps");
        _driver.AwaitScene("GrownUps");
        _driver.Wait(Stay);

        _arrive("GrownUps, dialogues");
        for (const char* button : {"Button-UnlockAll", "Button-ReleaseAll"}) {
            // The dialogue has to be answered and the menu's state back before the next button can
            // be pressed.
            Press(button);
            _driver.Wait(Stay / 2);
            Press("Button-Yes");
            _driver.AwaitState("StateMenu");
        }

        _arrive("GrownUps, a page");
        Press("Button-HowToPlay");
        _driver.Wait(Stay);

        _arrive("Title");
        App().Shared<SceneChannels>().sceneLoad.Raise("Title", true, false, true);
        _driver.AwaitScene("Title");
    }

    void OpenHub(CharacterType colour) {
        const std::string scene = fmt::format("Pathway-{}", EnumName(colour));
        _arrive(scene);
        App().Shared<SceneChannels>().sceneLoad.Raise(scene, true, false, true);
        _driver.AwaitScene(scene);
    }

    void WalkHub(CharacterType colour) {
        OpenHub(colour);
        _driver.AwaitState("State-UserControl");
        // Six taps, each followed by a sixth of Stay, make about five seconds of walking.
        for (int step = 0; step < 6; ++step) {
            _driver.Tap("0.9,0.93");
            _driver.Wait(Stay / 6);
        }
    }

    // The activity is set and the reward released before the hub is loaded, so both are in place
    // when its scene starts. The present then gets five taps, half a second apart, and must reach
    // its complete state.
    void OpenPresent() {
        _arrive("RewardPopover");
        App().Shared<ActivityData>().SetCurrentSceneInfo(ContentType::GameOrderOfHue, "Red", {}, CharacterType::None);
        App().Shared<ProfileChannels>().releaseReward.Raise();
        App().Shared<SceneChannels>().sceneLoad.Raise("Pathway-Red", true, false, true);
        _driver.AwaitState("State-Start");
        for (int tap = 0; tap < 5; ++tap) {
            _driver.Wait(0.5f);
            _driver.Tap("Present");
        }
        _driver.AwaitState("State-Complete");
    }

    void WatchVideo() {
        _arrive("Pathway-Red");
        // Going offline first makes the video bring up the alert, which is a stop of its own. The
        // network is back before Button-TryAgain is pressed, and the place is then visited a
        // second time to reach the player.
        App().SetNetwork(Network::Offline);
        _driver.Visit("Place-VideoSong");
        _driver.AwaitState("State-VideoPlayer");

        _arrive("OfflineAlerts");
        _driver.AwaitScene("OfflineAlerts");
        _driver.Wait(Stay);
        App().SetNetwork(Network::Online);
        Press("Button-TryAgain");

        _arrive("Pathway-Red");
        _driver.Visit("Place-VideoSong");
        _driver.AwaitState("State-VideoPlayer");

        _arrive("Video");
        // The state alone does not show that the film runs, so the wait for this log line comes
        // before the timed stay.
        _driver.AwaitLog("[PathwayVideoPlayer] Play");
        _driver.Wait(Stay);

        _arrive("Video, full screen");
        Press("Button-FullScreen");
        _driver.Wait(Stay);
    }

    // `play` must leave the game in a way that leads back to the red hub, since the last wait here
    // is for that scene. That also gives the next record a scene to be launched from.
    void PlayGame(const std::string& record, const std::string& scene, const std::function<void(Driver&)>& play) {
        _arrive(scene);
        _driver.Open(record);
        _driver.AwaitScene(scene);
        play(_driver);
        _driver.AwaitScene("Pathway-Red");
    }

    void Paint() {
        _driver.AwaitState("State-Draw");
        for (int stroke = 0; stroke < 6; ++stroke) _driver.Drag({"0.3,0.3", "0.7,0.4", "0.3,0.6", "0.7,0.8"});
        for (const char* menu : {"Button-Colours", "Button-Colours"}) {
            Press(menu);
            _driver.Wait(1);
        }
        Press("Button-Done");
    }

    void BrowseArchive() {
        _arrive("ArchiveMenu, games");
        Press("Button-Archive");
        _driver.AwaitScene("ArchiveMenu");
        // Opens a tab, gives it a second, then drags leftwards along the bottom and waits while
        // the list settles.
        const auto browse = [this](const std::string& tab) {
            Press("Tab-State" + tab);
            _driver.Wait(1);
            _driver.Drag({"0.7,0.88", "0.4,0.88"});
            _driver.Wait(Stay / 2);
        };
        for (const char* tab : {"GameOrderOfHues", "GameColourMixing"}) browse(tab);

        _arrive("ArchiveMenu, pictures");
        browse("Creative");
        _driver.Drag({"0.4,0.88", "0.9,0.88"});
        _driver.Wait(Stay / 2);

        _arrive("ArchiveMenu, video");
        browse("Songs");
        Press("Button-VideoPlay");
        _driver.Wait(Stay);
    }

    // Held by reference, so the driver must outlive the tour. PlayTour keeps to this by using a
    // temporary Tour.
    Driver& _driver;
    std::function<void(const std::string&)> _arrive;
};

}  // namespace

ApplicationOptions TourOptions(const std::filesystem::path& dataFolder) {
    // Frames are timed as they run on a real clock, without waiting for the threads that a test would.
    return {.dataFolder = dataFolder,
            .size = {1280, 720},
            .network = Network::Online,
            .awaitsWorkers = false,
            .seed = 1,
            .year = 2030};
}

void PlayTour(Driver& driver, const std::function<void(const std::string&)>& arrive) {
    Tour(driver, arrive).Play();
    // A logged error does not stop the tour; the count is looked at once the whole route is done.
    // A wait that times out throws earlier, from the driver.
    if (driver.ErrorCount() > 0) throw std::runtime_error("The app logged an error on its tour.");
}

void RunFrameWithoutRasterising() {
    // With this on, OpenGL drops primitives after vertex processing, and clears as well. It is a
    // state of the context, so it must be turned off again or later frames would stay blank.
    glEnable(GL_RASTERIZER_DISCARD);
    App().RunFrame();
    glDisable(GL_RASTERIZER_DISCARD);
}

void RunWholeFrame() {
    App().RunFrame();
    // Blocks until OpenGL has carried out the commands given so far. Without it, a timing would
    // cover little more than handing them over.
    glFinish();
}

}  // namespace Bench
