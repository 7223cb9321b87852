/*
 * Draws one stroke across the page, then takes the tick that it waits for and sees the scene out.
 */
#include "tests/journeys/PlayCreativeColouring.h"

namespace Testing {

void PlayCreativeColouring(TL::Drive::Driver& driver) {
    driver.AwaitState("State-Draw");
    driver.Drag({"0.3,0.5", "0.6,0.6"});
    driver.AwaitObject("Button-Done");
    driver.Tap("Button-Done");
    driver.Await("the return from colouring", [&] { return !driver.InScene("Game-CreativeColouring"); });
}

}  // namespace Testing
