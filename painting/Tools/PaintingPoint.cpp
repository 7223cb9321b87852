/*
 * Copies one point's data onto another without moving it, and renders a point as text.
 */
#include "painting/Tools/PaintingPoint.h"

namespace Kelvara::Games::Painting::Tools {

void PaintingPoint::CopyAllExceptPosition(const PaintingPoint& other) {
    // CopyFrom overwrites the whole struct, so the position is saved first and put back
    // afterwards.
    const Vec2 position = Position;
    CopyFrom(other);
    Position = position;
}

std::string PaintingPoint::ToString() const {
    const auto text = [](Vec2 vector) { return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y); };
    // The id appears twice: as stored, and through BasePointId(), which gives -1 for a point that
    // is no base point.
    return fmt::format(
        "[Point: Pos={}, Sz={}, Vlcty={}, Rot={}, Scale={}, Time={}, Status={}, basePointId={}, IsBasePoint={}, "
        "BasePointId={}, IsFirstBasePointFromInput={}, Offset={}]",
        text(Position), text(Size), Velocity, Rotation, Scale, Time, EnumName(Status), basePointId,
        Log::Text(IsBasePoint), BasePointId(), Log::Text(IsFirstBasePointFromInput()), text(Offset));
}

}  // namespace Kelvara::Games::Painting::Tools
