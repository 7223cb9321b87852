// The records that ship, and all that they name.

#include <set>

#include "app/content/ArchiveMenu/States/ArchiveStateBase.h"
#include "app/content/Game-CreativeColouring/PageConfig.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "app/core/Data/DataConfigs/DataConfigVideo.h"
#include "app/core/Video/VideoController.h"
#include "tests/journeys/WholeAppJourney.h"

namespace Testing {
namespace {

using Kelvara::Audio::AudioConfig;

// Starts the app and loads shipped records through the real asset library, so that a broken
// reference fails here rather than in a player's hands. The helpers often drop what they load: the
// load itself is the check, and a failure is expected to throw.
class Content : public WholeAppJourney {
protected:
    Content() { Start(); }

    template <class T>
    static std::shared_ptr<T> Follow(const AssetReference& reference) {
        return App().Assets().LoadNow<T>(reference.Address());
    }

    /// Builds the template in a scene that never runs.
    void Build(const AssetReference& reference) {
        // The scene is created on first use and shared by later templates. Each copy is destroyed
        // at once, so they do not pile up while all records are walked through.
        if (!_workbench) _workbench = App().Scenes().CreateScene("Workbench");
        Follow<Template>(reference)->Instantiate(_workbench->Root()).DestroyNow();
    }

    void FollowReferences(const DataConfigActivity& record) {
        for (const auto& picture : {record.thumbnail(), record.plinthThumbnail()}) {
            if (picture.IsValid()) Follow<Sprite>(picture);
        }
        // Only the thumbnails above and the favourite template may be left empty; the pathway
        // template and its voice line are followed without asking. A record that is neither a
        // favourite thing nor a video must name a scene that the library contains.
        if (const auto* thing = dynamic_cast<const DataConfigFavouriteThing*>(&record)) {
            if (thing->favouriteTemplate().IsValid()) Build(thing->favouriteTemplate());
            Build(thing->favouritePathwayTemplate());
            Follow<AudioConfig>(thing->favouritePathwayTemplateInteractionVO());
        } else if (const auto* video = dynamic_cast<const DataConfigVideo*>(&record)) {
            EXPECT_TRUE(video->isLocal() && video->videosAreIdentical()) << "It would need a video host";
            EXPECT_TRUE(std::filesystem::is_regular_file(World::Video::ShippedVideoPath(video->fileName())));
        } else {
            EXPECT_TRUE(App().Assets().Contains(record.sceneAssetReference().Address()));
            FollowSceneReferences(record);
        }
    }

    void FollowSceneReferences(const DataConfigActivity& record) {
        if (const auto* pathway = dynamic_cast<const DataConfigPathway*>(&record)) {
            Build(pathway->characterAssetReference());
        } else if (const auto* colouring = dynamic_cast<const DataConfigGameCreativeColouring*>(&record)) {
            // Follows two links in one go: from the record to its page, and from the page to the
            // spoken intro.
            Follow<AudioConfig>(Follow<CreativeColoring::PageConfig>(colouring->config())->introVO());
        } else if (const auto* mixing = dynamic_cast<const DataConfigGameColourMixing*>(&record)) {
            for (const auto& item : mixing->Items()) Build(item);
        } else if (const auto* sorting = dynamic_cast<const DataConfigGameSortingExpress*>(&record)) {
            Build(sorting->TrainDriver());
            for (const auto& round : sorting->SortingExpressRounds()) {
                for (const auto& item : round.ItemReferences) {
                    // This one address is not loaded as a template; the other items of the round
                    // are.
                    if (item.Address() != "sorting-item/random") Follow<Template>(item);
                }
            }
        }
    }

    /// The text under which the profile holds an activity of the archive once it is completed.
    static std::string ReportOf(const DataConfigActivity& record) {
        return IsVideo(record.contentType()) ? record.id() : record.label();
    }

    /// The records that a child can finish, by address.
    static std::set<std::string> Activities() {
        std::set<std::string> addresses;
        for (const std::string& address : App().Assets().List("records")) {
            const ContentType type = Follow<DataConfigBase>(address)->contentType();
            // Pathways lead to activities and are not activities themselves, so they are left out,
            // as are records without a content type.
            if (type != ContentType::None && type != ContentType::Pathway) addresses.insert(address);
        }
        return addresses;
    }

    // Empty until the first call of Build.
    Ref<Scene> _workbench;
};

TEST_F(Content, EveryRecordLoadsAndSoDoesAllThatItNames) {
    for (const std::string& address : App().Assets().List("records")) {
        SCOPED_TRACE(address);
        // The exception is caught for each record, so one broken record does not keep the rest
        // from being checked, and the trace names it. Records that are not activities give a null
        // cast and are only loaded.
        EXPECT_NO_THROW({
            const auto record = std::dynamic_pointer_cast<DataConfigActivity>(Follow<DataConfigBase>(address));
            if (record) FollowReferences(*record);
        });
    }
}

TEST_F(Content, EveryActivityHasOnePlaceAndATextOfItsOwn) {
    std::set<std::string> placed, reports;
    for (const CharacterType colour : AllPathways()) {
        const auto pathway = PathwayRecord(colour);
        for (const PathwayContentItem& row : pathway->content()) {
            SCOPED_TRACE(pathway->_address + ": " + row.contentID);
            if (row.contentType == ContentType::Pathway) continue;
            // The texts are collected over all pathways together, so the same one on two different
            // pathways fails as well. This check has to catch repeats, because the set of placed
            // addresses would swallow them.
            EXPECT_TRUE(reports.insert(row.contentID).second) << "Finishing another place would finish this one";
            placed.insert(row.assetReference().Address());
        }
    }
    // Equality works both ways: an activity that no pathway places fails, and so does a placed
    // record that is not an activity.
    EXPECT_EQ(placed, Activities());
}

TEST_F(Content, EveryArchiveButtonCarriesTheTextThatItsActivityReports) {
    // Opens the archive directly, without walking there through a pathway, as only its buttons
    // matter here.
    App().Shared<SceneChannels>().sceneLoad.Raise("ArchiveMenu", true, false, true);
    _driver->AwaitScene("ArchiveMenu");
    const auto buttons = App().Scenes().FindAll<ArchiveMenu::ArchiveMenuButton>();
    EXPECT_FALSE(buttons.empty());
    for (const auto* button : buttons) {
        const auto record = Follow<DataConfigActivity>(button->assetReference());
        // The profile holds a finished activity under this text, so a button with another one
        // could not find its own completion.
        EXPECT_EQ(button->id(), ReportOf(*record));
        if (!IsVideo(record->contentType())) {
            // The scene belongs to the tab and not to the button, so all records listed in one tab
            // must name the same scene. Videos are left out because they play inside the archive.
            EXPECT_EQ(button->_baseState->_targetScene, record->sceneAssetReference()) << record->_address;
        }
    }
}

}  // namespace
}  // namespace Testing
