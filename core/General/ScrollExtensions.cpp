/*
 * Converts distances in view space into normalised scroll positions, and uses that to centre a
 * target.
 */
#include "core/General/ScrollExtensions.h"

namespace Kelvara::Extensions {

float NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, float distance) {
    const Object& view = scrollRect.View();
    const Vec2 hidden = TransformBoundsTo(scrollRect._content.Get(), view).Size() - view.LocalRect().Size();
    // Content 1000 long in a view of 400 hides 600, so a distance of 150 gives 0.25.
    return hidden[int(axis)] == 0 ? 0 : distance / hidden[int(axis)];
}

float GetCenterPosition(const ScrollView& scrollRect, const Object& target, Axis axis) {
    const Object& view = scrollRect.View();
    const Vec2 distance = view.LocalRect().Centre() - TransformBoundsTo(&target, view).Centre();
    const float shift = NormalizeScrollDistance(scrollRect, axis, distance[int(axis)]);
    // Clamping keeps a target near either end from scrolling past the content.
    return Clamp(scrollRect.NormalizedPosition(axis) - shift, 0.f, 1.f);
}

void ScrollToCeneter(ScrollView& scrollRect, const Object& target, Axis axis) {
    scrollRect.SetNormalizedPosition(axis, GetCenterPosition(scrollRect, target, axis));
}

}  // namespace Kelvara::Extensions
