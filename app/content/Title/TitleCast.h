#pragma once

#include "core/Core.h"

namespace TL::World::Title {

/// As many Tintlings as fit on the path, clear of the play button and the train. They pop in, then wave by turns.
void AddTitleCast(Scene& scene);

}  // namespace TL::World::Title
