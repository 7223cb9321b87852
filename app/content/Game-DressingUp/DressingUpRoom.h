#pragma once

#include "app/content/Game-DressingUp/DressingUpWardrobe.h"
#include "app/content/Game-DressingUp/States/StateSetup.h"

namespace TL::World::GameDressingUp {

/// The walls, the floor, the furniture and the spot where the character stands. `setup` is told what to colour.
void AddRoom(Scene& scene, StateSetup& setup);

/// The wardrobe, with its places "Place-1" to "Place-6", each holding an "Item".
DressingUpWardrobe& AddWardrobe(Scene& scene, StateSetup& setup);

/// The frills in the four corners of the screen.
void AddFrame(Object& canvas, StateSetup& setup);

}  // namespace TL::World::GameDressingUp
