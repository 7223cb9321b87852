#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"

namespace Bench {

/// The floor: textured, tinted, blended triangles drawn in one call, with nothing of the engine in between. It needs a
/// current OpenGL context for as long as it lives.
class BareQuads final {
public:
    enum class Target { OwnTexture, Screen };

    /// `size` is the target's.
    BareQuads(Engine::Vec2i size, const Engine::Bitmap& picture, Target target = Target::OwnTexture);
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    /// Positions are in pixels from the centre. Returns when all is drawn.
    void Draw(std::span<const Engine::Vertex> vertices) const;

private:
    Engine::Vec2i _size;
    GLuint _program = 0, _vertexArray = 0, _vertexBuffer = 0, _picture = 0, _target = 0, _framebuffer = 0;
};

}  // namespace Bench
