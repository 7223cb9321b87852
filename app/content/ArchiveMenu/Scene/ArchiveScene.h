#pragma once

#include "core/Core.h"

namespace TL::World::ArchiveMenu {

/// Registers the scene "ArchiveMenu". Its tabs are "Tab-" and a state's name, and its items "Item-" and a record's
/// address.
void RegisterArchiveMenu(AssetLibrary& library);

}  // namespace TL::World::ArchiveMenu
