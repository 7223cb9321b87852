/*
 * Loads assets and scenes through the library and checks when they arrive, when they are let go
 * and how failures are reported. The Record asset logs each time it is enabled or disabled, so its
 * lifetime can be counted from the log. Several tests set the library's fault hooks to refuse a
 * load or to shuffle completions.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/SceneTree.h"
#include "engine/storage/JsonNode.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

struct Record final : DataAsset {
    void OnEnable() override { Log::Info("record enabled"); }
    void OnDisable() override { Log::Info("record disabled"); }
};

class Assets : public EngineTest {
protected:
    Assets() {
        _library.Register("record", [] { return std::make_shared<Record>(); });
    }

    AssetLibrary& _library = _app->Assets();
};

TEST_F(Assets, ALoadTakesAFrameUnlessTheAssetIsInMemoryAndHoldsAreCounted) {
    const AssetReferenceTo<Record> first = "record", second = first;
    EXPECT_FALSE(first.LoadAsync().IsDone());
    RunFrames();
    ASSERT_TRUE(first.Asset());
    // The asset is in memory by now, so this load succeeds without a frame in between.
    EXPECT_TRUE(second.LoadAsync().Succeeded());

    first.ReleaseAsset();
    EXPECT_TRUE(second.Asset());
    EXPECT_EQ(Logged("record disabled"), 0);
    second.ReleaseAsset();
    EXPECT_EQ(Logged("record enabled"), 1);
    // The last release disables the asset at once, with no frame run.
    EXPECT_EQ(Logged("record disabled"), 1);
}

TEST_F(Assets, AnAssetThatIsStillHeldIsDisabledOnceAtExit) {
    auto held = _library.LoadNow<Record>("record");
    // The shared instance is a second Record besides the held one, hence two disable lines when
    // the app goes.
    _app->Shared<Record>();
    _app.reset();
    EXPECT_EQ(Logged("record disabled"), 2);
    // Dropping the last pointer after the app is gone must not disable the asset a second time.
    held.reset();
    EXPECT_EQ(Logged("record disabled"), 2);
}

TEST_F(Assets, ReleasingCancelsTheCompletion) {
    LoadHandle handle = _library.Load("record");
    handle.OnCompleted({*this, [] { FAIL(); }});
    // Released before any frame has run, so the completion is still pending and must be dropped.
    handle.Release();
    RunFrames(2);
}

TEST_F(Assets, AMissingEscapingOrRefusedAssetFailsItsLoad) {
    _library.RegisterFolder("shaders", ".json", "", [](const auto&) { return std::make_shared<Record>(); });
    _library._faults.failLoad = [](const std::string& address) { return address == "record"; };
    // The first address is not known, the second climbs out of the registered folder, and the
    // third is registered but refused by the fault hook.
    for (const char* address : {"nothing", "../data/boot", "record"}) {
        const LoadHandle handle = _library.Load(address);
        RunFrames();
        EXPECT_TRUE(handle.IsDone() && !handle.Succeeded()) << address;
        EXPECT_TRUE(TakeErrors(address));
    }
}

TEST_F(Assets, ShuffledLoadsCompleteOutOfOrder) {
    _library._faults.shuffleCompletions = true;
    std::vector<int> order;
    // The handles are temporaries and die at once, yet the completions still arrive: only an
    // explicit Release cancels them.
    for (int i = 0; i < 8; ++i) _library.Load("record").OnCompleted({*this, [&order, i] { order.push_back(i); }});
    RunFrames(10);
    EXPECT_EQ(order.size(), 8u);
    EXPECT_FALSE(std::ranges::is_sorted(order));
}

TEST_F(Assets, ADeferredSceneWaitsAndASceneWhoseBuilderFailsLeavesNothing) {
    _library.RegisterScene("Good", [](Scene&) {});
    // Reading the number 1 as a bool throws from inside the builder, after the scene has been
    // started.
    _library.RegisterScene("Bad", [](Scene&) { JsonNode::FromText(R"({"a": [1]})", "bad.json")["a"].AsList<bool>(); });
    LoadHandle good = _library.LoadScene("Good", AssetLibrary::Activation::Deferred);
    const LoadHandle bad = _library.LoadScene("Bad", AssetLibrary::Activation::OnLoad);
    RunFrames(3);
    // The deferred scene is loaded but stays inactive, and releasing its handle removes it again.
    EXPECT_FALSE(good.LoadedScene()->IsActive());
    EXPECT_FALSE(bad.Succeeded() || _app->Scenes().FindScene("Bad"));
    EXPECT_TRUE(TakeErrors("bad.json: a[0] must be true or false"));

    good.Release();
    EXPECT_FALSE(_app->Scenes().FindScene("Good"));
}

}  // namespace
}  // namespace Testing
