#include "tests/journeys/Journey.h"
#include "tests/journeys/SoundLog.h"

namespace Testing {
namespace {

using Leaving = Journey;

TEST_F(Leaving, NoGamesVoiceFollowsTheChildOut) {
    const std::tuple<const char*, const char*, const char*> games[] = {
        {"colouring-red", "Game-CreativeColouring", "vo/colouring/instructions"},
        {"dressing-red", "Game-DressingUp", "vo/dressing/intro"},
        {"hues-red", "Game-OrderOfTheHues", "vo/hues/intro"},
        {"mixing-green", "Game-ColourMixing", "vo/mixing/intro"},
        {"sorting-red", "Game-SortingExpress", "vo/sorting/explainer"},
    };
    Start();
    for (const auto& [record, scene, line] : games) {
        _driver->Open(record);
        _driver->AwaitScene(scene);
        _driver->Await(line, [&] { return SoundLog::IsPlaying(line); });
        _driver->Tap("Button-Back");
        _driver->Await("the scene to go", [&] { return !_driver->InScene(scene); });
        EXPECT_FALSE(SoundLog::IsPlaying(line)) << line;
        _driver->AwaitScene("Title");
    }
}

}  // namespace
}  // namespace Testing
