#pragma once

#include "app/content/Game-CreativeColouring/Scene/ColouringLayout.h"
#include "app/content/Game-CreativeColouring/UI/UIController.h"

namespace TL::World::CreativeColoring {

/// Builds the two wheels, the brushes, the main menu and "Button-Done" on the canvas `ui`, and has `layout` place them.
UIController& AddColouringMenus(Object& ui, ColouringLayout& layout);

}  // namespace TL::World::CreativeColoring
