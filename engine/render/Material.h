#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace Engine {

/// A fragment shader, a way of blending and the values of the shader's uniforms.
///
/// `assets/shaders/NAME.frag` (GLSL ES 3.00, without the version and precision lines) reads `vec2 v_uv, v_uv2, v_uv3`
/// and the premultiplied `vec4 v_color`, and writes the premultiplied `vec4 o_color`; all five are declared for it.
/// A texture "_X" is `sampler2D _X` with `vec4 _X_ST` (scale, offset), and is plain white until set. A colour is a
/// straight-alpha `vec4`. A sprite or an image supplies "_MainTex" itself.
class Material final : public DataAsset {
public:
    enum class Blend { Normal, Additive, Multiply, Erase, Replace };

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
    };
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    explicit Material(std::string shader = "sprite", Blend blend = Blend::Normal)
        : _name(shader), _shader(std::move(shader)), _blend(blend) {}

    std::string _name;
    std::string _shader;
    Blend _blend;

    std::shared_ptr<Material> Copy() const;

    /// Whether the property has been given a value. Setting a property that has one allocates nothing.
    bool HasProperty(std::string_view name) const;
    /// The named texture with its scale and offset, added when new.
    TextureSlot& Slot(std::string_view name);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Slot(name).texture = std::move(texture);
    }
    Texture* GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);

    const Properties<TextureSlot>& Textures() const { return _textures; }
    const Properties<float>& Floats() const { return _floats; }
    const Properties<Color>& Colors() const { return _colors; }

private:
    Properties<TextureSlot> _textures;
    Properties<float> _floats;
    Properties<Color> _colors;
};

}  // namespace Engine
