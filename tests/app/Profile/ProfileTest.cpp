/*
 * Checks what the profile and the rewards keep on disk, by changing them, restarting the app and
 * reading both the services and the save file. Both services write to the same file, so a failed
 * write is expected to be logged by each of them. The later tests make writing fail through a size
 * limit, through folder permissions and by killing a forked writer, and then compare the file with
 * what was last written.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <set>

#include "app/core/Data/Rewards/RewardData.h"
#include "app/core/Profile/ProfileChannels.h"
#include "app/core/Profile/ProfileManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonNode.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace TL;
using Colours = std::vector<CharacterType>;
using enum CharacterType;

class ProfileTest : public EngineTest {
protected:
    // Looked up at each call rather than held, so that code after a Restart gets what App() then
    // gives.
    static ProfileData& Profile() { return App().Shared<ProfileData>(); }
    static RewardData& Rewards() { return App().Shared<RewardData>(); }

    std::filesystem::path SavePath() const { return _dataFolder.Path() / "default-profile.es3"; }
    JsonNode Saved() const { return JsonNode::FromFile(SavePath()); }
    // Replaces the save on disk and restarts, so the text is what the services read as they start.
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    void RestartOn(std::string_view save) {
        ASSERT_EQ(WriteFile(SavePath(), save), WriteResult::Done);
        Restart();
    }
};

TEST_F(ProfileTest, WhatTheChannelsReportIsThereAfterARestart) {
    AddProfileManager(_scene->Root());
    ASSERT_EQ(Saved().Members().size(), 1u);
    auto& channels = App().Shared<ProfileChannels>();
    int updates = 0;
    Listen(_scene->Create("Listener"), channels.onProfileUpdated, *this, [&] { ++updates; });
    // The second round tells a set from a list: Blue must be kept once as a met character, while
    // the kite is kept twice as a coloured item.
    for (int twice = 0; twice < 2; ++twice) {
        channels.pathwayVisited.Raise(Blue);
        channels.colouredItem.Raise({"kite", World::ColourMixingColourName::GreenBlueLight});
    }
    channels.pathwayUnlocked.Raise(Lime);
    channels.characterPosition.Raise({1.5f, -3, 0});
    channels.activityCompleted.Raise("sorting-red");
    channels.progressReward.Raise(ProfileProgressRewards::Orange);
    channels.currentPathway.Raise(Blue);
    channels.releaseReward.Raise();
    // Ten raises were made, so not every raise counts as an update.
    EXPECT_EQ(updates, 8);

    Restart();
    EXPECT_EQ(Profile().GetMetCharacters(), Colours{Blue});
    // Red was never raised: it is unlocked from the start, and Lime joins it.
    EXPECT_EQ(Profile().GetUnlockedCharacters(), (Colours{Red, Lime}));
    EXPECT_EQ(Profile().GetPathwayCharacterPosition(), Vec3(1.5f, -3, 0));
    EXPECT_TRUE(Profile().HasCompletedPathwayActivity("sorting-red"));
    EXPECT_TRUE(Profile().HasUnlocked(ProfileProgressRewards::Orange));
    EXPECT_TRUE(Profile().hasPendingReward());
    EXPECT_EQ(Saved()["profile-current-pathway"].As<std::string>(), "Blue");
    EXPECT_EQ(Profile().GetCurrentPathway(), Blue);

    Profile().SaveColourMixingColouredItem({"boat", World::ColourMixingColourName::Red});
    const auto items = Saved()["colour-mixing-coloured-items"].Items();
    // Two kites from before the restart and the boat make three, so saving a new item adds to the
    // old ones.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]["colourName"].As<std::string>(), "GreenBlueLight");
}

TEST_F(ProfileTest, AnUnreadableSaveIsSetAsideAndTheChildStartsAfresh) {
    // Cut off in the middle of a name, as a half-written file would be.
    const char* first = R"({"profile-pathways-unlocked": ["Red", "Bl)";
    int kept = 0;
    // An empty file counts as unreadable too, and so does the last text, which is valid JSON but
    // has a list at its root.
    for (const char* save : {first, "", "not JSON", R"(["Blue"])"}) {
        SCOPED_TRACE(save);
        RestartOn(save);
        EXPECT_EQ(Profile().GetUnlockedCharacters(), Colours{Red});
        // The first copy ends in ".corrupt" and later ones are numbered from 2, so the fourth is
        // ".corrupt.4".
        const std::string keptAs = SavePath().string() + (++kept == 1 ? ".corrupt" : fmt::format(".corrupt.{}", kept));
        EXPECT_EQ(ReadFile(keptAs), save);
        EXPECT_EQ(Saved()["profile-pathways-unlocked"].AsList<CharacterType>(), Colours{Red});
    }
    EXPECT_EQ(ReadFile(SavePath().string() + ".corrupt"), first) << "a later copy took the place of the first";
}

TEST_F(ProfileTest, ADamagedEntryCostsOnlyItself) {
    // Each entry is damaged differently: a wrong type for the whole value, unknown names, or bad
    // elements among good ones.
    RestartOn(R"({"profile-pathway-character-position": "left", "profile-pathways-visited": 7,
                  "profile-pathways-unlocked": ["Red", "Mauve", 99, "Blue"], "profile-reward-pending": true,
                  "profile-current-pathway": "Mauve", "profile-activities-completed": [{}, "hues-yellow"],
                  "default-reward-data": [3, {"_id": "gone", "_unlocked": true}, {"_id": "top-hat", "_unlocked": true}]})");
    // "Mauve" and 99 are dropped from the list, and the good names around them stay in order.
    EXPECT_EQ(Profile().GetUnlockedCharacters(), (Colours{Red, Blue}));
    EXPECT_TRUE(Profile().GetMetCharacters().empty());
    EXPECT_EQ(Profile().GetCurrentPathway(), Red);
    EXPECT_TRUE(Profile().hasPendingReward());
    EXPECT_TRUE(Profile().HasCompletedPathwayActivity("hues-yellow"));
    EXPECT_TRUE(Rewards().FindReward("top-hat")->isUnlocked());
    // The top hat joins the one reward that a fresh profile starts with. The number 3 and the
    // unknown id "gone" add nothing.
    EXPECT_EQ(Rewards().GetUnlockedRewards().size(), 2u);
}

TEST_F(ProfileTest, EachRewardIsWonOnceAndKept) {
    // Starting the set with the reward already unlocked makes the insert below fail if that one is
    // handed out again. One at the start and 21 won make 22.
    std::set<std::string> won{Rewards().GetUnlockedRewards().at(0)->id()};
    while (const RewardDataItem* reward = Rewards().UnlockReward()) ASSERT_TRUE(won.insert(reward->id()).second);
    EXPECT_EQ(won.size(), 22u);
    // Comes from the call that returned null and ended the loop.
    EXPECT_EQ(Logged("[RewardData] No Rewards to unlock!"), 1);

    Restart();
    EXPECT_EQ(Rewards().GetUnlockedRewards().size(), 22u);
}

TEST_F(ProfileTest, AWriteThatFailsIsLoggedAndLeavesTheOldFileWhole) {
    Rewards();
    const auto before = ReadFile(SavePath());
    // Changes both services, so that each has something to write and its own error to log.
    const auto tryToSave = [&](CharacterType pathway) {
        Profile().SavePathwayVisited(pathway);
        Rewards().UnlockReward();
    };

    // A limit on the size of files stops a write halfway, as a full disk does.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 16 bytes. The hard limit stays, as an ordinary process could
    // not raise it again.
    const rlimit tiny{16, usual.rlim_max};
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    tryToSave(Blue);
    // The limit covers every file this process writes, so it is lifted before the checks, and
    // before the signal's handler comes back.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_TRUE(TakeErrors("[Profile] The file is open elsewhere or there was not enough storage space"));
    EXPECT_TRUE(TakeErrors("[RewardData] The file is open elsewhere or there was not enough storage space"));

    // The superuser may write anywhere, so it stands down for a moment.
    using std::filesystem::perms;
    const uid_t user = geteuid();
    constexpr uid_t nobody = 65534;
    std::filesystem::permissions(_dataFolder.Path(), perms::owner_read | perms::owner_exec | perms::others_exec);
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
    tryToSave(Green);
    // The user comes back first, because only the folder's owner or the superuser may change its
    // permissions.
    ASSERT_EQ(seteuid(user), 0);
    std::filesystem::permissions(_dataFolder.Path(), perms::owner_all);
    EXPECT_TRUE(TakeErrors("[Profile] You do not have the required permissions"));
    EXPECT_TRUE(TakeErrors("[RewardData] You do not have the required permissions"));

    EXPECT_EQ(ReadFile(SavePath()), before);
    // The visits stay in memory although neither reached the disk.
    EXPECT_EQ(Profile().GetMetCharacters(), (Colours{Blue, Green}));
}

TEST_F(ProfileTest, AWriterKilledAtAnyMomentLeavesItsLastFinishedWrite) {
    // A shared mapping stays common to parent and child after fork, so the count outlives the
    // killed writer.
    void* page = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    auto& finished = *new (page) std::atomic<int>(0);
    Profile().SavePathwayVisited(Blue);

    RandomSource random(7);
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const int start = finished;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The count moves only after a save returns: step 1 is saved, finished becomes 1, then
            // step 2 begins. The child never leaves this loop, so it runs none of the parent's
            // code below.
            for (int step = start + 1;; finished = step++) Profile().SavePathwayCharacterPosition({step, 0, 0});
        }
        while (finished == start && waitpid(writer, nullptr, WNOHANG) == 0) usleep(100);
        // At least one write of this round is done by now. The random wait of up to 2 ms then
        // moves the kill to different points of a later write.
        usleep(useconds_t(random.Int(0, 2000)));
        ASSERT_GT(finished, start) << "the writer ended by itself";
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing touches the file while the app
        // restarts on it.
        waitpid(writer, nullptr, 0);

        Restart();
        // The kill may fall between a write and its count.
        const int ahead = int(Profile().GetPathwayCharacterPosition().x) - finished;
        // With 57 counted, the file may hold 57 or 58. A lower number would mean that a finished
        // write was lost.
        EXPECT_TRUE(ahead == 0 || ahead == 1) << "round " << round << ": " << ahead;
        EXPECT_TRUE(Profile().HasVisitedPathway(Blue));
    }
    EXPECT_EQ(_warnings, std::vector<std::string>());
    munmap(page, sizeof finished);
}

}  // namespace
}  // namespace Testing
