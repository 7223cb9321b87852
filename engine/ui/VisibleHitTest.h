#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// On the object of an image that takes presses: it takes them only inside its sprite's outline, not in the clear
/// corners of its rectangle.
class VisibleHitTest final : public Component {};

}  // namespace Engine
