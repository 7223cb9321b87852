#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Its number is the index into a vector.
enum class Axis { Horizontal, Vertical };

/// Lines up the children that are switched on, from the left or from the top, and makes its own rectangle just long
/// enough for them. Across the axis they keep their own place. In a column, a `Text` is made as tall as its lines.
class LayoutGroup final : public Component {
public:
    Axis _axis = Axis::Horizontal;
    float _spacing = 0;
    /// Before the first child and after the last.
    float _padding = 0;

    /// Done at the end of every frame's updates.
    void Rebuild();
    /// Rebuilds every group on `object` and below it now, the innermost first.
    static void RebuildAll(const Object& object);

protected:
    void OnLateUpdate() override { Rebuild(); }
};

}  // namespace Engine
