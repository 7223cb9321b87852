#pragma once

#include "tools/drive/driver/Driver.h"

namespace Testing {

/// Paints a stroke on whatever page is loaded, takes the tick, and waits until the scene has left.
void PlayCreativeColouring(TL::Drive::Driver& driver);

}  // namespace Testing
