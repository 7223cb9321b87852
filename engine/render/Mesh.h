#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Vec2 uv2{0, 0};
    Vec2 uv3{0, 0};
    Color color{};
};

/// Triangles: every three vertices make one, wound either way.
struct Mesh {
    std::vector<Vertex> vertices;
};

}  // namespace Engine
