#pragma once

#include "app/core/Grownups/GrownupsGateController.h"

namespace TL::World::Core::Grownups {

/// Builds the gate on a canvas. Its popover's object has a `UIWindow`, and it closes itself when it is not passed.
GrownupsGateController& AddGrownupsGate(Object& canvas);

}  // namespace TL::World::Core::Grownups
