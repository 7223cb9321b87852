#pragma once

#include <vector>

#include "app/content/GrownUps/GrownupsLogic.h"
#include "app/content/GrownUps/GrownupsWidgets.h"

namespace TL::World::Grownups {

/// A page of information: the tile that opens it, and its state.
struct InformationPage {
    Tile tile;
    Ref<Object> state;
};

/// Builds the pages on `canvas`, each with a state in the logic's state machine.
std::vector<InformationPage> AddInformationPages(Object& canvas, GrownupsLogic& logic);

}  // namespace TL::World::Grownups
