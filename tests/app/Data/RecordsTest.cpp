/*
 * Feeds small JSON texts to the record reader, checking either the typed result or the error, and
 * then follows one activity from launch to return. The parsing tests need only a text. The launch
 * test registers a record as an asset and passes one shared ActivityData through every call, so
 * its steps depend on the state left by those before them.
 */
#include "app/core/Data/ActivityFrame.h"
#include "app/core/Data/DataConfigs/DataConfigColourMixingColours.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "app/core/Data/DataConfigs/DataConfigVideo.h"
#include "app/core/Data/DataConfigs/Records.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace TL;
using namespace TL::World;
using RecordsTest = EngineTest;

// The cast gives null when the text's type builds a class other than Record, so a caller that
// dereferences the result relies on the type matching.
template <class Record = DataConfigBase>
std::shared_ptr<Record> Parse(std::string_view text) {
    return std::dynamic_pointer_cast<Record>(ReadRecord(JsonNode::FromText(text, "sample.json"), "sample"));
}

TEST_F(RecordsTest, ABadRecordIsReportedWithItsFileAndField) {
    // Each text is paired with the path of its bad field. Indices count from zero, so the second
    // hue, "Mauve", is hues[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Puzzle"})", "type"},
        {R"({"type": "GameOrderOfHue", "hues": ["Red", "Mauve"]})", "hues[1]"},
        {R"({"type": "Pathway", "content": [{"slotID": "one", "contentID": "x"}]})", "content[0].slotID"},
        {R"({"type": "ColourMixingColourMatrix", "colourMatrix": {"Red": {"Mauve": "Red"}}})",
         "colourMatrix.Red.Mauve"},
    };
    for (const auto& [text, field] : cases) {
        try {
            Parse(text);
            ADD_FAILURE() << text << " was accepted";
        } catch (const DataError& error) {
            // Only the start of the message is compared, which leaves the wording after the field
            // free to change.
            EXPECT_TRUE(std::string(error.what()).starts_with(std::string("sample.json: ") + field)) << error.what();
        }
    }
}

TEST_F(RecordsTest, AMixHoldsEitherWayRoundUnlessBothAreGiven) {
    using enum ColourMixingColourName;
    // Yellow has no row of its own, so Yellow with Red must find Orange under Red. Red and Blue
    // list each other with different results, and each direction keeps its own.
    const auto record = Parse<DataConfigColourMixingColourMatrix>(R"({"type": "ColourMixingColourMatrix",
        "colourMatrix": {"Red": {"Yellow": "Orange", "Blue": "PurpleRed"}, "Blue": {"Red": "PurpleBlue"}}})");
    const auto mix = [&](auto first, auto second) {
        return record->ColourMatrix().at(std::size_t(first)).ColourNames.at(std::size_t(second));
    };
    EXPECT_EQ(mix(Yellow, Red), Orange);
    EXPECT_EQ(mix(Red, Blue), PurpleRed);
    EXPECT_EQ(mix(Blue, Red), PurpleBlue);
    // A pair listed in neither direction gives NoResult rather than an error.
    EXPECT_EQ(mix(CYMPurpleMagentaLight, Red), NoResult);
}

TEST_F(RecordsTest, AVideoHasItsOwnIdInBritainWhenOneIsGiven) {
    // "GB" and "UK" both count as Britain, and an empty British id falls back to the international
    // one.
    const std::array<const char*, 3> cases[] = {
        {"GB", "uk", "uk"}, {"UK", "uk", "uk"}, {"GB", "", "world"}, {"US", "uk", "world"}};
    for (const auto& [region, britishId, expected] : cases) {
        _options.region = region;
        Restart();
        const auto video = Parse<DataConfigVideo>(
            fmt::format(R"({{"type": "Video", "videoIdInternational": "world", "videoIdUK": "{}"}})", britishId));
        EXPECT_EQ(video->videoID(), expected) << region;
    }
}

TEST_F(RecordsTest, AnActivityTakesOnlyItsOwnKindOfRecordAndReturnsToItsLauncher) {
    App().Assets().Register("sample", [] { return Parse(R"({"type": "GameDressingUp", "id": "Red"})"); });
    auto& data = App().Shared<ActivityData>();
    GameEvent_SceneLoad sceneLoad;
    std::vector<std::string> requests;
    sceneLoad.SceneLoadRequested.Bind(
        *this, [&](const AssetReference& scene, bool, bool, bool) { requests.push_back(scene.Address()); });
    EXPECT_FALSE(ActiveConfigFor(data, ContentType::GameDressingUp).IsValid());
    EXPECT_FALSE(ReturnToPreviousScene(data, sceneLoad));

    data.SetCurrentSceneInfo(ContentType::Pathway, "Red", "Pathway-Red", CharacterType::Red);
    LaunchActivity(data, sceneLoad, "sample", "Game");
    // Asking for the wrong kind gives no config, yet must leave the launch in place for the right
    // kind on the next line.
    EXPECT_FALSE(ActiveConfigFor(data, ContentType::GameSortingExpress).IsValid());
    const auto config = ActiveConfigFor(data, ContentType::GameDressingUp);
    LoadActivityRecord<DataConfigGameDressingUp>(config, *this, [&](std::shared_ptr<DataConfigGameDressingUp> record) {
        ASSERT_TRUE(record);
        RecordActivityScene(data, *record);
    });
    RunFrames(3);
    EXPECT_TRUE(ReturnToPreviousScene(data, sceneLoad));
    EXPECT_EQ(requests, (std::vector<std::string>{"Game", "Pathway-Red"}));

    data.SetCurrentSceneInfo(ContentType::Pathway, "Red", "Pathway-Red", CharacterType::Red);
    // The finished activity is now the previous scene by type, but has no scene reference, so
    // nothing leads back into it.
    EXPECT_EQ(data.previousSceneType(), ContentType::GameDressingUp);
    EXPECT_FALSE(data.previousSceneAssetReference().IsValid());
}

}  // namespace
}  // namespace Testing
