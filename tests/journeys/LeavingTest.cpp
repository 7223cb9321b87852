/*
 * Leaves each of five games by the Back button while a long voice line plays, and checks that the
 * line is silent once the title is back.
 */
#include "tests/journeys/Journey.h"
#include "tests/journeys/SoundLog.h"

namespace Testing {
namespace {

using namespace TL;
using Leaving = Journey;

TEST_F(Leaving, NoGamesVoiceFollowsTheChildOut) {
    // Long, and no other line can cut it.
    constexpr const char* line = "vo/dressing/intro";
    const std::pair<const char*, const char*> games[] = {
        {"colouring-red", "Game-CreativeColouring"}, {"dressing-red", "Game-DressingUp"},
        {"hues-red", "Game-OrderOfTheHues"},         {"mixing-green", "Game-ColourMixing"},
        {"sorting-red", "Game-SortingExpress"},
    };
    Start();
    for (const auto& [record, scene] : games) {
        _driver->Open(record);
        _driver->AwaitScene(scene);
        _driver->Wait(0.5f);
        // Whatever the game itself is saying is stopped first, so that the long line is the one to
        // be heard when Back is tapped.
        App().Shared<AudioBus>().DispatchStopAll(AudioGroup::VO);
        App().Shared<AudioBus>().DispatchPlay(line);
        _driver->Await(line, [] { return SoundLog::IsPlaying(line); });

        _driver->Tap("Button-Back");
        _driver->AwaitScene("Title");
        EXPECT_FALSE(SoundLog::IsPlaying(line)) << scene;
    }
}

}  // namespace
}  // namespace Testing
