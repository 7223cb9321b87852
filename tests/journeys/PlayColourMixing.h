#pragma once

#include <string>

#include "tools/drive/driver/Driver.h"

namespace Testing {

/// Plays colour mixing by touch, whatever its record, from the loaded scene until the scene has left.
void PlayColourMixing(TL::Drive::Driver& driver);

/// The steps of the game, for a journey that goes its own way.
namespace Mixing {

constexpr const char* SceneName = "Game-ColourMixing";

/// Waits until the game listens and the target takes taps, and taps it.
void TapWhenReady(TL::Drive::Driver& driver, const std::string& target);
/// Pulls the machine's lever, and returns the name of the item it lands on.
std::string Spin(TL::Drive::Driver& driver);
/// Fills the vats with two colours ("Red") and mixes them; returns once the levers are out.
void Mix(TL::Drive::Driver& driver, const std::string& left, const std::string& right);
/// Takes the tick wherever it is offered, until the scene has left.
void Finish(TL::Drive::Driver& driver);
bool IsListening();

}  // namespace Mixing

}  // namespace Testing
