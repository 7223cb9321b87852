#pragma once

#include "engine/Engine.h"

// The layers above the engine use its names unqualified.
namespace Kelvara {
using namespace Engine;
}
namespace TL {
using namespace Engine;
}
