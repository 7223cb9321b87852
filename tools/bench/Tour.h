#pragma once

#include <functional>
#include <string>

#include "tools/drive/driver/Driver.h"

namespace Bench {

/// For a driver that plays at 1280x720 in `dataFolder`.
Engine::ApplicationOptions TourOptions(const std::filesystem::path& dataFolder);

/// From the title, plays every scene, popover and game by touch, with everything unlocked. `arrive` is told the name of
/// each stop before the way there begins.
void PlayTour(TL::Drive::Driver& driver, const std::function<void(const std::string&)>& arrive);

/// Runs a frame in which OpenGL is given everything but fills no pixel.
void RunFrameWithoutRasterising();
/// Runs a frame and waits until it is on the screen.
void RunWholeFrame();

}  // namespace Bench
