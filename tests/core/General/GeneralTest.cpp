/*
 * Tests the general helpers: list and text conversion, searches in the object tree, the stored
 * dictionary, singletons and the fitting of sprites to a camera. The tests mostly stand alone and
 * build their own small inputs. Where work is put off, as with destruction, a test runs frames
 * before it looks at the result.
 */
#include <set>

#include "core/General/Extensions.h"
#include "core/General/JsonHelper.h"
#include "core/General/SerializedDictionary.h"
#include "core/General/Singleton.h"
#include "core/General/SpriteUtils/ResizeSprite.h"
#include "core/GoogleSheetsData/GoogleSheetsDataUtils.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Kelvara;
using namespace Kelvara::Extensions;

using GeneralTest = EngineTest;

TEST_F(GeneralTest, ShuffleReachesEveryOrderAndLosesNothing) {
    std::set<std::vector<int>> orders;
    // If the six orders are equally likely, the chance that 200 shuffles miss one of them is about
    // one in 10^15.
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        ASSERT_TRUE(std::ranges::is_permutation(list, std::array{1, 2, 3}));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> empty;
    Shuffle(empty);
    EXPECT_EQ(RandomIndex(empty), 0);
    EXPECT_THROW(Random(empty), std::out_of_range);
}

TEST_F(GeneralTest, ListsAreEditedAndCompared) {
    std::vector list{1, 2, 3};
    Resize(list, 5, 7);
    MoveItemAtIndexToFront(list, 2);
    Swap(list, 1, 4);
    // From 1, 2, 3, 7, 7 the move makes 3, 1, 2, 7, 7, and the swap then exchanges the 1 and the
    // last 7.
    EXPECT_EQ(list, (std::vector{3, 7, 2, 7, 1}));

    const auto copy = Clone(list);
    EXPECT_TRUE(ArrayEqual(&list, &copy));
    EXPECT_FALSE(ArrayEqual<int>(&list, nullptr));
    const std::vector<std::vector<int>> wide{{1, 2}}, tall{{1}, {2}};
    EXPECT_FALSE(NestedArrayEqual(&wide, &tall));
}

TEST_F(GeneralTest, TextsAreConverted) {
    EXPECT_EQ(ToEnum<Network>("offLINE"), Network::Offline);
    EXPECT_EQ(ToEnum<Network>(1), Network::Online);
    EXPECT_EQ(ToEnum<Network>(9), std::nullopt);

    EXPECT_EQ(JsonHelper::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items": [3]})"), std::vector{3});
    EXPECT_THROW(JsonHelper::FromJson<int>("[3"), DataError);

    using namespace GoogleSheetsData::GoogleSheetsDataUtils;
    // TrimString drops whitespace inside the text too, while TrimStrings below keeps it.
    EXPECT_EQ(TrimString(" \ta b\n "), "ab");
    std::vector<std::string> row{" a b ", "  "}, blank{"", "a"};
    EXPECT_EQ(*TrimStrings(&row), (std::vector<std::string>{"a b", ""}));
    // An empty first cell gives null for the row, although the second cell has text.
    EXPECT_EQ(TrimStrings(&blank), nullptr);
}

TEST_F(GeneralTest, SearchesGoDepthFirstAndRemovalMayWait) {
    Object& head = _scene->Create("mouth");
    Object& deep = head.Create("face").Create("mouth");
    head.Create("mouth")._tag = "lips";
    // The search skips the head itself and goes down into face before it reaches the second child,
    // which has the same name.
    EXPECT_EQ(FindChildRecursive(head, "mouth"), &deep);
    EXPECT_EQ(FindChildWithTag(head, "lips"), head.Children()[1].get());

    // With true the children are gone at once, so `deep` must not be used after this; with false
    // they stay until frames have run.
    RemoveAllChildren(*deep.Parent(), true);
    EXPECT_EQ(GetChildFirst(*GetChildFirst(head)), nullptr);
    EXPECT_EQ(RemoveAllChildren(head, false).Children().size(), 2u);
    RunFrames();
    EXPECT_TRUE(head.Children().empty());
}

TEST_F(GeneralTest, AStoredDictionaryKeepsTheLaterOfTwoKeysAndIgnoresStrayOnes) {
    SerializedDictionary<std::string, bool> dictionary{{"old", true}};
    dictionary.keyData = {"a", "a", "stray"};
    dictionary.valueData = {false, true};
    dictionary.OnAfterDeserialize();
    dictionary.OnBeforeSerialize();
    // The later a has the value true, stray has no value to go with it, and the old entry is
    // replaced by what was read.
    EXPECT_EQ(dictionary.keyData, std::vector<std::string>{"a"});
    EXPECT_EQ(dictionary.valueData, std::vector{true});
}

struct Only final : Singleton<Only> {
    int registrations = 0;
    void OnRegistration() override { ++registrations; }
};

TEST_F(GeneralTest, ASingletonIsMadeOnDemandAndSurvivesADuplicate) {
    EXPECT_FALSE(Only::HasInstance());
    Only* only = Only::Instance();
    ASSERT_TRUE(only);
    EXPECT_TRUE(only->Name().starts_with("(singleton) ") && only->Name().ends_with("::Only")) << only->Name();

    const Ref<Object> duplicate = _scene->Create("Duplicate");
    duplicate->Add<Only>();
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Only::Instance(), only);
    EXPECT_EQ(only->registrations, 1);

    only->GetObject().Destroy();
    RunFrames();
    // Once the instance has been destroyed, Instance gives null and does not make a new one.
    EXPECT_EQ(Only::Instance(), nullptr);
}

TEST_F(GeneralTest, AnAuthoredSingletonOutlivesItsScene) {
    Scene& scene = App().Scenes().CreateScene("Passing");
    Only& only = scene.Create("Authored").Add<Only>();
    scene.Activate();
    App().Scenes().Unload(scene);
    RunFrames();
    EXPECT_EQ(Only::Instance(), &only);
}

TEST_F(GeneralTest, SpritesAreFittedToTheView) {
    auto& camera = _scene->Create("Camera").Add<Camera>();
    struct Case {
        Vec2i sprite;
        bool keepAspect;
        Vec2 scale;
    };
    // The results fit a view of 19.2 by 10.8. Keeping the aspect takes the larger ratio: 19.2 / 4
    // = 4.8 against 10.8 / 3 = 3.6, but 19.2 / 40 = 0.48 against 3.6. Otherwise both ratios apply,
    // with the width doubled by _xScale: 9.6 and 3.6.
    for (const Case& each :
         {Case{{4, 3}, true, {4.8f, 4.8f}}, {{40, 3}, true, {3.6f, 3.6f}}, {{4, 3}, false, {9.6f, 3.6f}}}) {
        // Created inactive so that the camera and the options are set before activation puts them
        // to use.
        Object& object = _scene->Root().CreateInactive("Backdrop");
        object.Add<SpriteRenderer>()._sprite = Sprite::FromTexture(std::make_shared<Texture>(Bitmap(each.sprite)), 1);
        auto& resize = object.Add<Utils::ResizeSpriteToCamera>();
        resize._targetCamera = camera;
        resize._keepAspect = each.keepAspect;
        resize._xScale = 2;
        object.SetActive(true);
        EXPECT_LT(glm::distance(object._scale, each.scale), 0.001f);
    }

    // The scene has a camera, but without a target the component does not take it and ends up
    // disabled.
    EXPECT_FALSE(_scene->Create("Lost").Add<Utils::ResizeSpriteToCamera>().IsEnabled());
    EXPECT_EQ(Logged("[ResizeSpriteToCamera] No Camera Set: Lost"), 1);
}

}  // namespace
}  // namespace Testing
