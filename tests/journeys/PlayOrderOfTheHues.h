#pragma once

#include <string>
#include <vector>

#include "characters/CharacterType.h"
#include "tools/drive/driver/Driver.h"

namespace Testing {

inline const std::string HuesScene = "Game-OrderOfTheHues";

/// The hues whose Tintlings can be picked up now.
std::vector<TL::CharacterType> WaitingHues();
/// The driver's targets for a hue's Tintling, and for the middle of its segment.
std::string HueTintling(TL::CharacterType hue);
std::string HueSegment(TL::CharacterType hue);

/// Plays any record by touch, from wherever the game has got to, until its scene has gone.
void PlayOrderOfTheHues(TL::Drive::Driver& driver);

}  // namespace Testing
