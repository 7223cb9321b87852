/*
 * Checks the title screen and the developers' menu through the driver: which scene a tap asks for,
 * when taps get through, and that a scene left behind is gone. Tests launch the app with Start()
 * and wait for a scene or button before they tap it. Load requests and ready signals pass over the
 * shared SceneChannels, so a test can listen to them or raise them itself.
 */
#include "app/core/Profile/ProfileData.h"
#include "app/core/SceneChannels.h"
#include "tests/journeys/Journey.h"

namespace Testing {
namespace {

using namespace TL;
using Title = Journey;

TEST_F(Title, TheBadgeShowsOnlyWhileTheVersionIsNew) {
    Start();
    EXPECT_TRUE(_driver->Find("Badge-NewContent"));
    // The second launch must find what the first one stored, so the badge goes although the
    // version is the same.
    Start();
    EXPECT_FALSE(_driver->Find("Badge-NewContent"));
}

TEST_F(Title, PlayAsksForTheCurrentPathwayAndTheTrainForSortingExpress) {
    const std::tuple<CharacterType, const char*, const char*> cases[] = {
        {CharacterType::None, "Button-Play", "Pathway-Red"},
        {CharacterType::SkyBlue, "Button-Play", "Pathway-SkyBlue"},
        {CharacterType::Red, "Button-Train", "Game-SortingExpress"}};
    for (const auto& [pathway, button, scene] : cases) {
        Start();
        App().Shared<ProfileData>().SaveCurrentPathway(pathway);
        // Declared inside the loop, so that the address from one case cannot satisfy the next.
        std::string asked;
        App().Shared<SceneChannels>().sceneLoad.SceneLoadRequested.Bind(
            *this, [&](const AssetReference& wanted, bool, bool, bool) { asked = wanted.Address(); });
        _driver->AwaitObject(button);
        _driver->Tap(button);
        // Checked with no wait in between, so the request has to be out by the time Tap returns.
        EXPECT_EQ(asked, scene);
    }
}

TEST_F(Title, TouchesAreBlockedDuringALoadButNotAfterARefusedRequest) {
    Start();
    _driver->AwaitObject("Button-Play");
    auto& sceneLoad = App().Shared<SceneChannels>().sceneLoad;
    // An empty address is refused, and a tenth of a second later the button must take taps again.
    sceneLoad.Raise({}, true, false, true);
    _driver->Wait(0.1f);
    EXPECT_TRUE(_driver->TakesTaps("Button-Play"));

    // Without the overlay, and waiting for a signal that this scene never gives; the second request is dropped.
    sceneLoad.Raise("Testing-Slow", false, false, false);
    sceneLoad.Raise("GrownUps", true, false, true);
    _driver->Wait(1);
    EXPECT_FALSE(_driver->TakesTaps("Button-Play"));
    // Stands in for the signal the slow scene never gives; only now may the block be lifted.
    App().Shared<SceneChannels>().sceneReady.Raise();
    _driver->Wait(0.1f);
    EXPECT_TRUE(_driver->TakesTaps("Button-Play"));
}

TEST_F(Title, TheDriverOpensTheDevelopersMenuWhoseLoadsLeaveNoSceneBehind) {
    Start();
    // The refused command must leave the driver usable, as the next line goes on with the same
    // app.
    EXPECT_THROW(_driver->Execute("open no-such-record"), Drive::DriveError);
    _driver->Execute("open testing");
    _driver->AwaitScene("Testing");
    _driver->Tap("Button-Back");
    _driver->AwaitScene("Title");
    EXPECT_FALSE(_driver->InScene("Testing"));

    _driver->Open("testing");
    _driver->AwaitScene("Testing");
    EXPECT_FALSE(_driver->InScene("Title"));
    _driver->Tap("Test-SlowLoad");
    _driver->AwaitScene("Testing-Slow");
    EXPECT_FALSE(_driver->InScene("Testing"));
}

TEST_F(Title, EachEntryOfTheDevelopersMenuOpensItsSceneAndCanBeLeft) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Test-Hues", "Game-OrderOfTheHues", "Testing"},    {"Test-Colouring", "Game-CreativeColouring", "Testing"},
        {"Test-Dressing", "Game-DressingUp", "Testing"},    {"Test-Mixing", "Game-ColourMixing", "Testing"},
        {"Test-Sorting", "Game-SortingExpress", "Testing"}, {"Test-Pathway", "Pathway-Red", "Title"}};
    Start();
    _driver->Open("testing");
    _driver->AwaitScene("Testing");
    for (const auto& [entry, scene, wayBack] : cases) {
        _driver->Tap(entry);
        _driver->AwaitScene(scene);
        _driver->AwaitObject("Button-Back");
        _driver->Tap("Button-Back");
        // Test-Pathway leads back to the title and not to the menu, so it has to stay the last
        // case: the next round would find no menu entry to tap.
        _driver->AwaitScene(wayBack);
        EXPECT_FALSE(_driver->InScene(scene));
    }
}

}  // namespace
}  // namespace Testing
