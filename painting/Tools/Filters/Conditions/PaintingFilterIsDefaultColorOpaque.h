#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

namespace Kelvara::Games::Painting::Tools::Filters {

/// Forks the chain on whether the canvas has an opaque background. Either branch may be unset.
class PaintingFilterIsDefaultColorOpaque final : public IPaintingFilter {
public:
    IPaintingFilter* Yes = nullptr;
    IPaintingFilter* No = nullptr;

    void Apply(PaintingBrushContext& context) override;
    void Read(const FilterSettings& settings) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters
