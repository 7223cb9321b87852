#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "painting/Tools/PaintingPointColor.h"

namespace Kelvara::Games::Painting::Tools {

enum class PaintingPointStatus {
    NotSet = 0,
    PositionSet = 2,
    /// A preview: shown on the screen and replaced in the next pass.
    Temporary = 4,
    ReadyToApply = 8,
    /// A mask of the three above; no point holds it.
    NotCopiedToCanvas = 14,
    CopiedToCanvas = 16,
};

/// Which of a line's two lists a filter works on.
enum class PaintingPointType { BasePoint = 1, InterpolatedPoint = 2, Both = 3 };

template <class Flags>
constexpr bool HasFlag(Flags flags, Flags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// One place on a line: an input position (a base point), or a swatch derived from those.
struct PaintingPoint {
    Vec2 Position{0, 0};
    /// In world units, before `Scale`.
    Vec2 Size{0, 0};
    Vec2 Offset{0, 0};
    /// World units a second.
    float Velocity = 0;
    float Rotation = 0;
    float Scale = 1;
    /// Seconds since the line began.
    float Time = 0;
    PaintingPointStatus Status = PaintingPointStatus::NotSet;
    /// Shared, so that a copy which the material cache has evicted lasts as long as its swatches.
    std::shared_ptr<Engine::Material> Material;
    int basePointId = 0;
    bool IsBasePoint = false;
    PaintingPointColor PointColor = PaintingPointColor::White();

    Vec2 offsetPosition() const { return Position + Offset; }
    int BasePointId() const { return IsBasePoint ? basePointId : -1; }
    bool IsFirstBasePointFromInput() const { return IsBasePoint && basePointId == 0; }
    bool IsCopiedToCanvas() const { return Status == PaintingPointStatus::CopiedToCanvas; }

    void Reset() { *this = {}; }
    void CopyFrom(const PaintingPoint& other) { *this = other; }
    void CopyAllExceptPosition(const PaintingPoint& other);
    std::string ToString() const;
};

}  // namespace Kelvara::Games::Painting::Tools
