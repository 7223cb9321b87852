/*
 * Plays a new profile through the pathways in turn, finishes their places, then restarts the app
 * and checks what was kept. The first pass finishes the places on show and notes each pathway that
 * still hides some. The second pass returns to those pathways by the navigation buttons. The set
 * of finished records links the two passes, so a second call on a pathway takes up just what has
 * appeared since.
 */
#include <set>

#include "app/core/Data/Rewards/RewardData.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

class GrandTour : public WholeAppJourney {
protected:
    /// Finishes the places on show that are not finished yet. Returns whether any is still hidden.
    bool FinishPlaces(CharacterType colour) {
        EXPECT_TRUE(_driver->InScene(fmt::format("Pathway-{}", EnumName(colour))));
        const auto pathway = PathwayRecord(colour);
        bool hasHidden = false;
        for (const PathwayContentItem& row : pathway->content()) {
            if (row.contentType == ContentType::Pathway) continue;
            const std::string& record = row.assetReference().Address();
            if (!Place(record).isVisible()) {
                // A hidden place stays out of the finished set, so that the second pass will still
                // play it.
                hasHidden = true;
            } else if (_finished.insert(record).second) {
                EXPECT_FALSE(Profile().HasCompletedPathwayActivity(row.contentID)) << record;
                Finish(record);
                EXPECT_TRUE(Profile().HasCompletedPathwayActivity(row.contentID)) << record;
                EXPECT_FALSE(Profile().hasPendingReward()) << record;
            }
        }
        return hasHidden;
    }

    void NavigateTo(CharacterType colour) {
        const std::string button = fmt::format("Nav-{}", EnumName(colour));
        // The search below drags one way, so eight long drags the other way come first; otherwise
        // a button already passed would be missed. After 30 drags the search gives up, and Press
        // has to find the button.
        for (int swipe = 0; swipe < 8; ++swipe) _driver->Drag({"0.3,0.1", "0.68,0.1"});
        for (int swipe = 0; swipe < 30 && !_driver->TakesTaps(button); ++swipe) _driver->Drag({"0.55,0.1", "0.45,0.1"});
        Press(button);
        PlayOn();
    }

    std::set<std::string> _finished;
};

TEST_F(GrandTour, ANewProfileFinishesEveryPlaceOfEveryPathwayAndWinsEveryProp) {
    Start();
    Press("Button-Play");
    PlayOn();
    std::vector<CharacterType> unfinished;
    for (const CharacterType colour : AllPathways()) {
        // Play has already brought a new profile to Red, so Red needs no journey of its own.
        if (colour != CharacterType::Red) Finish(PathwayRecord(colour)->_address);
        if (FinishPlaces(colour)) unfinished.push_back(colour);
    }

    // The wheels of Red and Blue have appeared since, and so have the silly things.
    EXPECT_GE(unfinished.size(), 2u);
    for (const CharacterType colour : unfinished) {
        NavigateTo(colour);
        EXPECT_FALSE(FinishPlaces(colour)) << EnumName(colour);
    }
    ReturnToTitle();

    Start();
    EXPECT_EQ(Profile().GetUnlockedCharacters(), AllPathways());
    EXPECT_TRUE(Profile().HasUnlocked(ProfileProgressRewards::SillyThings));
    EXPECT_EQ(App().Shared<RewardData>().GetUnlockedRewards().size(), App().Assets().List("data/props").size());
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(App().DataFolder() / "Artwork")), 20);
    EXPECT_EQ(_warnings, std::vector<std::string>());
}

}  // namespace
}  // namespace Testing
