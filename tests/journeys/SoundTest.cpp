/*
 * Checks that the running app plays what the audio bus is asked for and reports an address that it
 * cannot find.
 */
#include "tests/journeys/Journey.h"
#include "tests/journeys/SoundLog.h"

namespace Testing {
namespace {

using Sound = Journey;

TEST_F(Sound, TheStartedAppServesTheBusAndReportsAMistypedAddress) {
    Start();
    const SoundLog sounds;
    auto& bus = App().Shared<TL::AudioBus>();
    bus.DispatchPlay("sfx/fanfare");
    bus.DispatchPlay("sfx/fanfair");
    _driver->Wait(0.2f);

    // The prefix stops where the two spellings part, so it covers both requests, the refused one
    // included.
    EXPECT_EQ(sounds.Requested("sfx/fanfa"), 2);
    EXPECT_EQ(SoundLog::Playing("sfx/fanfa"), std::vector<std::string>{"sfx/fanfare"});
    EXPECT_TRUE(TakeErrors("sfx/fanfair"));
}

}  // namespace
}  // namespace Testing
