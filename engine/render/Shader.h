#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "engine/render/MaskShape.h"

namespace Engine {

/// The OpenGL program for a material's shader, with or without a mask.
class Shader final {
public:
    /// A shader that is missing or does not compile is logged, and is not valid.
    Shader(const std::string& name, bool masked);
    ~Shader();
    Shader(const Shader&) = delete;

    bool IsValid() const { return _program != 0; }
    /// Makes it current for a target that shows `view`; the setters below need that.
    void Use(const Rect& view) const;
    /// `mainTexture`, if any, stands in for the material's, and `white` for every texture that is not set.
    /// The main texture is sampled at `mainMipmap` alone, if it is given.
    void SetMaterial(const Material& material, const Texture* mainTexture, const Texture& white,
                     std::optional<int> mainMipmap = std::nullopt) const;
    void SetMask(const MaskShape& mask, bool outside, Vec2 pixelsPerUnit, const Texture& white) const;

private:
    struct Uniform {
        std::string name;
        GLint location = -1;
    };
    struct Sampler {
        std::string name;
        GLint scaleAndOffset = -1;
    };

    void FindUniforms();

    GLuint _program = 0;
    /// Each is on the texture unit of its index, and the mask on the one after them.
    std::vector<Sampler> _samplers;
    std::vector<Uniform> _floats;
    std::vector<Uniform> _colors;
    GLint _view = -1, _worldToMask = -1, _maskMiddle = -1, _maskRates = -1, _maskShape = -1, _maskOrigin = -1;
};

}  // namespace Engine
