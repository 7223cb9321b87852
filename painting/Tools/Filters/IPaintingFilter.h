#pragma once

#include "painting/Tools/PaintingPoint.h"

namespace Kelvara::Games::Painting::Tools {
class PaintingBrushContext;
struct FilterSettings;
}  // namespace Kelvara::Games::Painting::Tools

namespace Kelvara::Games::Painting::Tools::Filters {

/// A node of a brush. One object serves every line that uses the brush.
class IPaintingFilter : public DataAsset {
public:
    /// Run once for each line in every render pass.
    virtual void Apply(PaintingBrushContext& context) = 0;
    /// Takes its fields and links from a brush file.
    virtual void Read(const FilterSettings& settings) = 0;
};

/// A link of a chain.
class PaintingFilterWithNextNode : public IPaintingFilter {
public:
    IPaintingFilter* NextFilter = nullptr;

    /// The body; if that passes, the rest of the chain; then, in any case, the finalizer.
    void Apply(PaintingBrushContext& context) final;
    void Read(const FilterSettings& settings) final;

    /// False stops the chain for this pass.
    virtual bool FilterBody(PaintingBrushContext& context) = 0;
    /// Runs once all behind this filter has, so the points have been drawn by then.
    virtual void FilterFinalizer(PaintingBrushContext&) {}
    void RunNextFilter(PaintingBrushContext& context) const;

protected:
    virtual void ReadFields(const FilterSettings&) {}
};

/// A filter that does one thing to each point that is not yet drawn.
class PaintingPointFilter : public PaintingFilterWithNextNode {
public:
    PaintingPointType PointType = PaintingPointType::Both;

    bool FilterBody(PaintingBrushContext& context) override;

protected:
    virtual void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) = 0;
    virtual void ReadOwnFields(const FilterSettings&) {}

private:
    void ReadFields(const FilterSettings& settings) final;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters
