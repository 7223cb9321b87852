#pragma once

#include "app/content/Game-SortingExpress/Data/RoundRules.h"
#include "app/content/Game-SortingExpress/Interaction/Carriage.h"
#include "engine/animation/Animator.h"

namespace TL::World::Game::SortingExpress {

struct Train {
    Ref<Animator> animator;
    /// From the back of the train.
    std::array<Ref<Carriage>, CarriageCount> carriages;
    Ref<Object> driverPosition;
};

/// The engine and its carriages, which wait off screen to the left. In the station they just fit a 4:3 screen.
Train AddTrain(Scene& scene);

}  // namespace TL::World::Game::SortingExpress
