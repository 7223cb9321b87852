#pragma once

#include <memory>
#include <string_view>

#include "painting/Tools/Filters/IPaintingFilter.h"

namespace Kelvara::Games::Painting::Tools::Filters {

/// A new filter of the kind at a node menu path such as "Material/SetMaterial"; null for an unknown path.
std::unique_ptr<IPaintingFilter> CreateFilter(std::string_view path);

}  // namespace Kelvara::Games::Painting::Tools::Filters
