/*
 * Checks colour mixing against the app's registered records rather than invented tables. A mix
 * takes two steps: the matrix turns a pair of names into a result name, and the colour table turns
 * that name into a colour that can be displayed. The fixture loads both records into one logic
 * object, and its helpers query that object, measure distances between colours and check the dark
 * and light shades. The last tests need no logic object: they cover an empty voice list and the
 * items that the game's records refer to.
 */
#include "app/content/Game-ColourMixing/ColourMixing.h"
#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"
#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/core/Data/DataConfigs/Records.h"
#include "engine/assets/AssetLibrary.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace TL::World;
using namespace TL::World::Game::ColourMixing;
using Name = ColourMixingColourName;
using enum ColourMixingColourName;

class MixingRule : public EngineTest {
protected:
    MixingRule() {
        // The records have to be registered before LoadNow can find them by address.
        RegisterRecords(App().Assets());
        _logic._namesAndCodes = App().Assets().LoadNow<DataConfigColourMixingColours>("mixing-colours");
        _logic._mixMatrix = App().Assets().LoadNow<DataConfigColourMixingColourMatrix>("mixing-matrix");
    }

    Name Mix(Name first, Name second) const { return _logic.GetMixingResult(first, second).ColourName; }
    Color Shown(Name name) const { return LookUpColour(_logic.NamesAndCodes(), name).Colour; }

    float Distance(Name first, Name second) const {
        const Color a = Shown(first), b = Shown(second);
        return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
    }

    // From a centre such as Orange, adding Black has to give OrangeDark, which lies nearer to
    // Black by more than 0.15, and adding White to that has to lead back to Orange. The same holds
    // with Black and White swapped.
    void ExpectShadesOf(Name centre) const {
        for (const auto& [added, undo] : {std::pair{Black, White}, std::pair{White, Black}}) {
            const Name shade = Mix(centre, added);
            EXPECT_EQ(EnumName(shade), NameOf(centre) + (added == Black ? "Dark" : "Light"));
            EXPECT_LT(Distance(shade, added), Distance(centre, added) - 0.15f) << EnumName(shade);
            EXPECT_EQ(Mix(shade, undo), centre) << EnumName(shade);
        }
    }

    ColourMixing_Logic _logic;
};

// The levers allow one step from the first mix and the step back, so these are all the colours a child can reach.
TEST_F(MixingRule, EveryChoiceHasItsMixAndItsWayBack) {
    const struct {
        Name first, second, mix;
    } pairs[] = {{Red, Yellow, Orange}, {Yellow, Blue, Green},           {Red, Blue, Purple},
                 {Cyan, Yellow, Green}, {Yellow, Magenta, CYMOrangeRed}, {Cyan, Magenta, CYMPurple}};
    for (const auto& pair : pairs) {
        ExpectShadesOf(pair.mix);
        for (const auto& [side, other] : {std::pair{pair.first, pair.second}, std::pair{pair.second, pair.first}}) {
            SCOPED_TRACE(NameOf(side) + " with " + NameOf(other));
            EXPECT_EQ(Mix(side, other), pair.mix);
            // With Red and Yellow the mix is Orange, so this asks for Red with Orange; Yellow
            // added to that result has to return to Orange.
            const Name step = Mix(side, pair.mix);
            ASSERT_NE(step, NoResult);
            EXPECT_LT(Distance(step, side), Distance(pair.mix, side) - 0.1f) << "a child should see the step";
            EXPECT_EQ(Mix(other, step), pair.mix);
            ExpectShadesOf(step);
        }
    }
}

TEST_F(MixingRule, TheTableIsInTheOrderOfTheNames) {
    std::vector<Name> names;
    for (const auto& colour : _logic.NamesAndCodes().Colours()) names.push_back(colour.ColourName);
    EXPECT_EQ(names, EnumValues<Name>());
}

TEST_F(MixingRule, ALookupOutsideTheMatrixOrTheTableIsAnErrorAndNoResult) {
    EXPECT_EQ(Mix(Name(53), Red), NoResult);
    EXPECT_TRUE(TakeErrors("matrix has no cell"));
    EXPECT_EQ(Mix(Red, Name(-1)), NoResult);
    EXPECT_TRUE(TakeErrors("matrix has no cell"));

    // The matrix still names Orange for Red with Yellow, but a table cut to this length has lost
    // the entry for Orange itself.
    _logic._namesAndCodes->_colours.resize(std::size_t(Orange));
    EXPECT_EQ(Mix(Red, Yellow), NoResult);
    EXPECT_TRUE(TakeErrors("table has no entry"));
}

using MixingContent = EngineTest;

TEST_F(MixingContent, AnEmptyVoiceListCompletesAtOnce) {
    bool completed = false;
    ColourMixing_StateBase().PlayMultipleAudio({}, {*this, [&] { completed = true; }});
    EXPECT_TRUE(completed);
}

TEST_F(MixingContent, EveryRecordsItemsLoadAndHaveASpokenName) {
    AssetLibrary& assets = App().Assets();
    RegisterRecords(assets);
    RegisterColourMixing(assets);
    int records = 0;
    for (const std::string& address : assets.List("records")) {
        if (!address.starts_with("mixing-")) continue;
        const auto record = std::dynamic_pointer_cast<DataConfigGameColourMixing>(assets.LoadNow<DataAsset>(address));
        // The prefix also matches the colour table and the matrix, so records of another type are
        // passed over.
        if (!record) continue;
        ++records;
        for (const auto& reference : record->Items()) {
            const Object& object = assets.LoadNow<Template>(reference.Address())->Instantiate(_scene->Root());
            const ColourMixing_Item& item = object.Get<Item_Controller>()->ItemData();
            EXPECT_TRUE(exists(App().AssetFolder() / "audio" / (item.NameVO.Address() + ".opus"))) << item.ItemName;
        }
    }
    // The count keeps the test from passing when the listing or the cast finds nothing.
    EXPECT_EQ(records, 10);
}

}  // namespace
}  // namespace Testing
