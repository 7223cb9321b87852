#pragma once

#include <string>

#include "tools/drive/driver/Driver.h"

namespace Testing {

/// Plays dressing up by touch, from the loaded scene until the scene has left: puts on a prop, if the wardrobe has
/// one, and takes the tick.
void PlayDressingUp(TL::Drive::Driver& driver);

/// The steps of the game, for a journey that goes its own way.
namespace Dressing {

constexpr const char* SceneName = "Game-DressingUp";

/// The middle of the character, as a target.
std::string OnCharacter();
/// Takes the tick and waits until the scene has left.
void Finish(TL::Drive::Driver& driver);

}  // namespace Dressing

}  // namespace Testing
