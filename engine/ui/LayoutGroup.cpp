/*
 * Places the active children one after another along an axis, then sets the group's own length
 * from the sum.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/base/Reversed.h"
#include "engine/ui/Text.h"

namespace Engine {

void LayoutGroup::Rebuild() {
    const int i = int(_axis);
    const bool isRow = _axis == Axis::Horizontal;
    float length = _padding;
    float gap = 0;
    for (const auto& child : GetObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        Layout& layout = child->_layout;
        layout.anchorMin[i] = layout.anchorMax[i] = isRow ? 0 : 1;
        // The height must be set before the size is read below.
        if (auto* text = child->Get<Text>(); text && !isRow) layout.size.y = text->PreferredHeight();

        // The gap is 0 before the first child and the spacing from then on, so hidden children
        // leave no hole.
        length += std::exchange(gap, _spacing);
        const float size = layout.size[i];
        // Positions are those of the pivot. After a padding of 10, a child of size 100 with its
        // pivot in the middle stands at 60 in a row and at -60 in a column, which runs down from
        // the top.
        child->_position[i] = isRow ? length + size * layout.pivot.x : -length - size * (1 - layout.pivot.y);
        length += size;
    }
    GetObject()._layout.size[i] = length + _padding;
}

void LayoutGroup::RebuildAll(const Object& object) {
    const auto groups = object.GetAllInChildren<LayoutGroup>();
    for (LayoutGroup* group : Reversed(groups)) group->Rebuild();
}

}  // namespace Engine
