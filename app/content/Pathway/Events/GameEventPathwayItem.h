#pragma once

#include "core/GameEvents/GameEvents.h"

namespace TL::World::Pathway {

class ItemLocation;

inline namespace GameEvents {

/// Carries the place that was tapped.
using GameEventPathwayItem = GameEventBase<Ref<ItemLocation>>;
using ResponseEventPathwayItem = Event<const Ref<ItemLocation>&>;
using GameEventListenerPathwayItem = GameEventListenerBase<Ref<ItemLocation>>;

}  // namespace GameEvents

}  // namespace TL::World::Pathway
