/*
 * Works out wheel angles, rod position and steam rate afresh from the object's x on each late
 * update, so the gear follows whatever moved the train.
 */
#include "app/content/Game-SortingExpress/Animation/RunningGear.h"

#include <cmath>

namespace TL::World::Game::SortingExpress {

namespace {

constexpr float CrankShare = 0.42f;
constexpr float PuffsStanding = 1.6f;
constexpr float PuffsRolling = 14;

}  // namespace

void RunningGear::OnLateUpdate() {
    const float x = GetObject()._position.x;
    for (const Wheel& wheel : _wheels) wheel.object->_rotation = glm::degrees(-x / wheel.radius);

    const float crank = -x / _drivingRadius;
    _rod->_position = Vec3(std::sin(crank), -std::cos(crank), 0) * _drivingRadius * CrankShare;
    // `std::exchange` stores the new x and gives back the old one to compare.
    _steam->_rate = x == std::exchange(_lastX, x) ? PuffsStanding : PuffsRolling;
}

}  // namespace TL::World::Game::SortingExpress
