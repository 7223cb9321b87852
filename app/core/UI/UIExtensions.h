#pragma once

#include "core/General/ScrollExtensions.h"

/// Centring a scroll view on one of its items, along either axis.
namespace UIExtensions {

using Kelvara::Extensions::NormalizeScrollDistance;
using Kelvara::Extensions::TransformBoundsTo;

inline float GetNormalizedCenterPosition(const Engine::ScrollView& scrollView, const Engine::Object& target,
                                         Engine::Axis axis) {
    return Kelvara::Extensions::GetCenterPosition(scrollView, target, axis);
}

inline void ScrollToCenter(Engine::ScrollView& scrollView, const Engine::Object& target, Engine::Axis axis) {
    Kelvara::Extensions::ScrollToCeneter(scrollView, target, axis);
}

}  // namespace UIExtensions
