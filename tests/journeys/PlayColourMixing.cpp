/*
 * Plays the colour-mixing game by touch, holding back each step until the game's shared
 * interaction flag is up. PlayColourMixing makes one fixed opening of a spin, a mix and a lever,
 * and then hands over to Finish, which takes ticks until the scene has gone.
 */
#include "tests/journeys/PlayColourMixing.h"

#include "app/content/Game-ColourMixing/ColourMixingChannels.h"
#include "app/content/Game-ColourMixing/Machine/Item_Controller.h"

namespace Testing {

using TL::Drive::Driver;
using namespace TL::World::Game::ColourMixing;

bool Mixing::IsListening() {
    return Engine::App().Shared<ColourMixingChannels>().interactionIsEnabled.Value();
}

void Mixing::TapWhenReady(Driver& driver, const std::string& target) {
    driver.Await("the game to offer " + target, [&] { return IsListening() && driver.TakesTaps(target); });
    driver.Tap(target);
}

std::string Mixing::Spin(Driver& driver) {
    TapWhenReady(driver, "Lever-Machine");
    driver.Await("the machine to land", IsListening);
    for (const auto& item : driver.Find("RandomMachine/Items")->Children()) {
        // The items are siblings under one parent, and the one at exactly full scale is taken as
        // the one the machine landed on.
        if (item->_scale.x == 1) return item->Get<Item_Controller>()->ItemData().ItemName;
    }
    throw TL::Drive::DriveError("the machine landed with no item showing");
}

void Mixing::Mix(Driver& driver, const std::string& left, const std::string& right) {
    TapWhenReady(driver, "Option-" + left);
    TapWhenReady(driver, "Option-" + right);
    TapWhenReady(driver, "Button-Mix");
    driver.AwaitState("State-AddMoreColour");
    driver.Await("the levers", IsListening);
}

void Mixing::Finish(Driver& driver) {
    while (true) {
        const auto offersTick = [&] { return IsListening() && driver.TakesTaps("Button-Done"); };
        // The wait must also end when the scene leaves, because no further tick comes after the
        // last one.
        driver.Await("the tick or the end", [&] { return !driver.InScene(SceneName) || offersTick(); });
        if (!driver.InScene(SceneName)) return;
        driver.Tap("Button-Done");
    }
}

void PlayColourMixing(Driver& driver) {
    using namespace Mixing;
    Spin(driver);
    TapWhenReady(driver, "Button-Done");
    driver.Await("the colours", IsListening);
    // The opening needs a partner for yellow, so Cyan is asked for when there is no Blue option.
    Mix(driver, "Yellow", driver.Find("Option-Blue") ? "Blue" : "Cyan");
    TapWhenReady(driver, "Lever-Left");
    TapWhenReady(driver, "Button-Done");
    if (driver.InState("State-BlackAndWhite")) TapWhenReady(driver, "Character-White");
    Finish(driver);
}

}  // namespace Testing
