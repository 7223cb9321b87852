/*
 * Drives the grown-ups' area from the title: the gate that asks for a year, the menu behind it,
 * and what its actions leave in the profile, on disk and after a restart. The helpers build on one
 * another: a test opens the gate, types a year, waits for the menu, confirms actions there and
 * goes home. Tests that call Start a second time check what the restarted app reads back. Several
 * tests make a write or a scene load fail, and then check that the app stays usable.
 */
#include "app/core/Character/CharacterInfoData.h"
#include "app/core/Data/Rewards/RewardData.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileData.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/SoundLog.h"
#include "tests/support/ReadOnlyFolder.h"

namespace Testing {
namespace {

using namespace TL;

class GrownUps : public Journey {
protected:
    // The gate's answers are judged against this year, so it is fixed to keep the results the same
    // whenever the tests run. 1990, for example, then lies 40 years back.
    GrownUps() { _options.year = 2030; }

    void Press(const std::string& button) {
        _driver->AwaitObject(button);
        _driver->Tap(button);
    }

    void OpenGate() {
        Press("Button-Parents");
        _driver->Wait(0.5f);
    }

    void Answer(int year) {
        // Types one key for each digit, so 1990 becomes Key-1, Key-9, Key-9 and Key-0. The wait
        // that follows leaves the gate time to judge the answer.
        for (const char digit : std::to_string(year)) Press(fmt::format("Key-{}", digit));
        _driver->Wait(0.9f);
    }

    void EnterArea() {
        OpenGate();
        Answer(1990);
        AwaitMenu();
    }

    void AwaitMenu() {
        _driver->AwaitState("StateMenu");
        _driver->AwaitScene("GrownUps");
    }

    void Confirm(const std::string& button, const std::string& answer = "Button-Yes") {
        // The answer button belongs to a question or page that the first button opens. Press waits
        // for each button to appear, so the order holds without a fixed delay.
        Press(button);
        Press(answer);
        AwaitMenu();
    }

    void GoHome() {
        Press("Button-Back");
        _driver->AwaitScene("Title");
    }

    /// Plays on the red pathway until its Tintling has been met, and comes back.
    void MeetRed() {
        Press("Button-Play");
        _driver->AwaitScene("Pathway-Red");
        _driver->Await("Red's greeting", [] { return Profile().HasUnlocked(ProfileProgressRewards::Red); });
        GoHome();
    }

    bool IsOn(const std::string& toggle) const { return _driver->Find(toggle)->Get<Toggle>()->IsOn(); }
    static ProfileData& Profile() { return App().Shared<ProfileData>(); }
};

TEST_F(GrownUps, MusicSwitchedOffBehindTheGateIsStillOffAfterARestart) {
    Start();
    OpenGate();
    // These years test the edges. From 2030, 2013 is 17 years back and 1920 is 110, and both are
    // refused. The years accepted further down, 2012 and 1921, are 18 and 109 years back.
    for (const int wrong : {2030, 2013, 1920}) {
        Answer(wrong);
        ASSERT_FALSE(_driver->IsLoading()) << wrong;
    }
    Answer(2012);
    AwaitMenu();
    EXPECT_EQ(_driver->Find("Version")->Get<Text>()->_text, App().Options().version + " (1)");
    EXPECT_TRUE(IsOn("Toggle-Music"));
    Press("Toggle-Music");
    GoHome();

    Start();
    OpenGate();
    Answer(1921);
    AwaitMenu();
    EXPECT_FALSE(IsOn("Toggle-Music"));
    EXPECT_TRUE(IsOn("Toggle-SFX"));
    // The fallback is 1, so a 0 can come only from a stored value and not from a missing key.
    EXPECT_EQ(App().GetPreferences().GetInt("AudioMusicOn", 1), 0);
}

TEST_F(GrownUps, TheGateAsksForHelpAndThenGivesTheTitleBack) {
    Launch();
    SoundLog sounds;
    _driver->AwaitScene("Title");
    OpenGate();
    for (int errors = 1; errors <= 4; ++errors) {
        Answer(1111);
        // The count is 0 after the first mistake, 1 after the second and 3 after the fourth: the
        // first mistake passes without the spoken request.
        EXPECT_EQ(sounds.Requested("vo/grownups/ask-for-help"), errors - 1);
    }
    _driver->AwaitObject("Button-Play");
    EXPECT_TRUE(SoundLog::IsPlaying("music/title"));
    // Still one, so the title does not speak again when the gate gives it back.
    EXPECT_EQ(sounds.Requested("vo/title/"), 1);

    // Closing it overrules an answer that is still being judged, and the next opening starts afresh.
    OpenGate();
    for (const char* key : {"Key-1", "Key-9", "Key-9", "Key-0", "Button-Close"}) _driver->Tap(key);
    // 1990 is a right answer and would have opened the area within this time. Still being in the
    // title's intro state shows that closing won.
    _driver->Wait(3);
    ASSERT_TRUE(_driver->InState("State-Intro"));
    EnterArea();
}

TEST_F(GrownUps, APathwayUnlockedHereStillTakesItsColour) {
    Start();
    EnterArea();
    Confirm("Button-UnlockAll");
    GoHome();
    Profile().SaveCurrentPathway(CharacterType::Lime);
    Press("Button-Play");
    // Control comes after the pathway's entry, so the colour is checked once that entry is over.
    _driver->AwaitState("State-UserControl");
    EXPECT_TRUE(Profile().HasUnlocked(ProfileProgressRewards::Lime));
}

TEST_F(GrownUps, NothingComesBackAfterAReset) {
    using World::CharacterPropLocation;
    const auto redsInfo = [] { return App().Assets().LoadNow<World::CharacterInfoData>("characters/red"); };
    Start();
    auto red = redsInfo();
    auto& rewards = App().Shared<RewardData>();
    for (int i = 0; i < 5; ++i) red->SetProp(CharacterPropLocation::Head, rewards.UnlockReward()->id());
    // Raising the channel records the activity as completed without playing the game.
    App().Shared<ProfileChannels>().activityCompleted.Raise("sorting-red");
    MeetRed();

    EnterArea();
    Confirm("Button-UnlockAll");
    Confirm("Button-ReleaseAll");
    // A reset that is declined must change nothing; the counts of 20 below would fail if it did.
    Confirm("Button-Reset", "Button-No");
    // Each action writes the file once, with all that it changed.
    const JsonNode saved = JsonNode::FromFile(_dataFolder.Path() / ProfileData::PROFILE_NAME);
    for (const char* key : {ProfileData::DataKeyPathwaysVisited, ProfileData::DataKeyPathwaysUnlocked}) {
        EXPECT_EQ(saved[key].Items().size(), 20u) << key;
    }
    EXPECT_GT(saved[ProfileData::DataKeyProgressRewards].Items().size(), 20u);
    EXPECT_EQ(Profile().GetMetCharacters().size(), 20u);
    EXPECT_EQ(Profile().GetUnlockedCharacters().size(), 20u);
    EXPECT_TRUE(Profile().HasUnlocked(ProfileProgressRewards::SillyThings));

    Confirm("Button-Reset");
    EXPECT_FALSE(SoundLog::IsPlaying("vo/"));
    // The file still exists after the reset, but with a single member left.
    EXPECT_EQ(JsonNode::FromFile(_dataFolder.Path() / ProfileData::PROFILE_NAME).Members().size(), 1u);
    GoHome();
    MeetRed();
    red->SetProp(CharacterPropLocation::WristLeft, rewards.UnlockReward()->id());
    // Lets go of this run's record before the restart, so that the last check loads it afresh.
    red.reset();

    Start();
    EXPECT_EQ(Profile().GetUnlockedCharacters(), std::vector{CharacterType::Red});
    EXPECT_EQ(Profile().GetMetCharacters(), std::vector{CharacterType::Red});
    EXPECT_FALSE(Profile().HasUnlocked(ProfileProgressRewards::SillyThings));
    EXPECT_FALSE(Profile().HasCompletedPathwayActivity("sorting-red"));
    // Five rewards were unlocked before the reset. Had they come back, the count would be above 2.
    EXPECT_EQ(App().Shared<RewardData>().GetUnlockedRewards().size(), 2u);
    EXPECT_FALSE(redsInfo()->GetProp(CharacterPropLocation::Head));
}

TEST_F(GrownUps, AnUnlockThatCannotBeSavedIsLoggedAsTheProfilesOwnWrite) {
    Start();
    EnterArea();
    // Unlike permissions, this stops root too.
    std::filesystem::create_directory(_dataFolder.Path() / (ProfileData::PROFILE_NAME + std::string(".tmp")));
    // The folder made above has the name of the profile's temporary file, so neither of these two
    // saves can write it. Each logs its own error, hence the count of 2.
    Confirm("Button-UnlockAll");
    Confirm("Button-ReleaseAll");
    EXPECT_EQ(Logged("[Profile] The file is open elsewhere or there was not enough storage space"), 2);
    TakeErrors("[Profile] The file is open elsewhere");
    // The unlock holds in memory although it could not be written.
    EXPECT_EQ(Profile().GetUnlockedCharacters().size(), 20u);
}

TEST_F(GrownUps, AResetThatCannotBeSavedSaysSoAndForgetsNothing) {
    Start();
    App().Shared<ProfileChannels>().activityCompleted.Raise("sorting-red");
    EnterArea();
    Press("Button-Reset");
    {
        // The folder is read-only just for this block. The failed state must be reached before the
        // block ends, or the reset might be written after all.
        const ReadOnlyFolder readOnly(_dataFolder.Path());
        Press("Button-Yes");
        _driver->AwaitState("StateResetFailed");
    }
    EXPECT_TRUE(TakeErrors("[Profile] You do not have the required permissions"));
    EXPECT_TRUE(_driver->TakesTaps("Button-OK"));
    EXPECT_EQ(Logged("No copy for the key"), 0);
    EXPECT_TRUE(Profile().HasCompletedPathwayActivity("sorting-red"));
    Press("Button-OK");
    AwaitMenu();

    // What is on disk outlives the next write, as it does in memory.
    Profile().SaveCurrentPathway(CharacterType::Blue);
    Start();
    EXPECT_TRUE(Profile().HasCompletedPathwayActivity("sorting-red"));
}

TEST_F(GrownUps, EveryPageOpensAndOnlyWebLinksHaveButtons) {
    // A scheme is the same in any case.
    _options.settings = {{"WEBSITE_URL", "HTTPS://example.org/"},
                         {"SUPPORT_URL", "file:///etc/passwd"},
                         {"STORE_URL", "Http://example.org/app?id={0}&hl=en"},
                         {"STORE_APP_ID", "tint lings&co"}};
    Start();
    std::vector<std::string> opened;
    App()._linkOpened.Bind(*this, [&](const std::string& link) { opened.push_back(link); });
    EnterArea();
    // Credits comes twice, to show that a page opens again after it has been closed.
    for (const char* page : {"Button-HowToPlay", "Button-Privacy", "Button-Credits", "Button-Credits"}) {
        Confirm(page, "Button-Close");
    }

    // The support address has a scheme that is not for the web, and the privacy policy has no
    // address in the settings. Neither gets a button.
    EXPECT_FALSE(_driver->Find("Button-Support"));
    EXPECT_FALSE(_driver->Find("Button-PrivacyPolicy"));
    Press("Button-Website");
    // Postponing must open no link, which is why the list below holds one store link and not two.
    Confirm("Button-Rate", "Button-Postpone");
    Confirm("Button-Rate");
    // The app id replaces {0} in escaped form: the space becomes %20 and the ampersand %26.
    // Unescaped, the ampersand would end the id parameter early.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"HTTPS://example.org/", "Http://example.org/app?id=tint%20lings%26co&hl=en"}));
    EXPECT_EQ(Logged("No copy for the key"), 0);
}

TEST_F(GrownUps, ASceneThatFailsToLoadStrandsNobody) {
    Start();
    std::string broken = "GrownUps";
    // The name is captured by reference, so each later change to it moves the fault to another
    // scene, and clearing it ends the fault.
    App().Assets()._faults.failLoad = [&](const std::string& address) { return address == broken; };
    OpenGate();
    Answer(1990);
    _driver->AwaitObject("Button-Play");

    broken = "Title";
    EnterArea();
    // The title cannot load now, so the way back has to end in the grown-ups' area again.
    Press("Button-Back");
    _driver->AwaitScene("GrownUps");
    broken.clear();
    GoHome();
    EXPECT_TRUE(TakeErrors("Failed to load addressable scene"));
    EXPECT_TRUE(TakeErrors("it was made to fail"));
}

}  // namespace
}  // namespace Testing
