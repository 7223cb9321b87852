#pragma once

#include "core/General/Extensions.h"
#include "engine/ui/ScrollView.h"

namespace Kelvara::Extensions {

/// `distance` as a share of how far the content can scroll; 0 when the content is exactly as long as the view.
float NormalizeScrollDistance(const ScrollView& scrollRect, Axis axis, float distance);
/// The scroll position, from 0 to 1, that brings `target` nearest to the middle of the view.
float GetCenterPosition(const ScrollView& scrollRect, const Object& target, Axis axis = Axis::Vertical);
void ScrollToCeneter(ScrollView& scrollRect, const Object& target, Axis axis = Axis::Vertical);

}  // namespace Kelvara::Extensions
