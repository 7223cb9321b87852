/*
 * Drags a prop onto the character, aiming at the centre of its current bounds, and then takes the
 * tick.
 */
#include "tests/journeys/PlayDressingUp.h"

#include "app/content/Game-DressingUp/DressingUpData.h"

namespace Testing {

using TL::Drive::Driver;

std::string Dressing::OnCharacter() {
    return Driver::At(Engine::App().Shared<TL::World::GameDressingUp::DressingUpData>().character->bounds().Centre());
}

void Dressing::Finish(Driver& driver) {
    driver.AwaitObject("Button-Done");
    driver.Tap("Button-Done");
    driver.Await("dressing up to end", [&] { return !driver.InScene(SceneName); });
}

void PlayDressingUp(Driver& driver) {
    driver.AwaitState("State-Interaction");
    driver.Wait(1);
    // When no item takes taps the drag is skipped, and the game is still finished through the
    // tick.
    if (driver.TakesTaps("Item")) driver.Drag({"Item", Dressing::OnCharacter()});
    driver.Wait(1);
    Dressing::Finish(driver);
}

}  // namespace Testing
