/*
 * Builds an OpenGL program from a material's GLSL sources and hands it the uniforms for each draw.
 * The constructor joins, compiles and links the text, then sorts the active uniforms by name and
 * type into the lists that the setters walk. A missing source or a failed compile or link is
 * thrown, then caught there and logged, which leaves program 0. `Use` has to come before the
 * setters, since they write to whichever program is current.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/TextureStorage.h"
#include "engine/storage/Files.h"

namespace Engine {

namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";
constexpr const char* FragmentInterface = "in vec2 v_uv, v_uv2, v_uv3;\nin vec4 v_color;\nout vec4 o_color;\n";

std::string ReadSource(const std::string& file) {
    auto source = ReadFile(App().AssetFolder() / "shaders" / file);
    if (!source) throw std::runtime_error(file + " is missing.");

    // GLSL has no includes of its own. A fragment shader may have one: #include "FILE".
    constexpr std::string_view directive = "#include \"";
    if (const auto start = source->find(directive); file.ends_with(".frag") && start != source->npos) {
        const auto name = start + directive.size(), end = source->find('"', name);
        source->replace(start, end + 1 - start, ReadSource(source->substr(name, end - name)));
    }
    // The leading newline ends whatever text comes before, even a `#define`, and the line count
    // starts again, so that compile errors are not offset by the preamble.
    return "\n#line 1\n" + *source;
}

/// Throws what OpenGL has to say about a shader or a program, unless its `status` is good.
void Check(GLuint object, GLenum status, decltype(&glGetShaderiv) query, decltype(&glGetShaderInfoLog) describe) {
    GLint good = GL_FALSE;
    query(object, status, &good);
    if (good) return;
    std::array<char, 2048> text{};
    describe(object, text.size(), nullptr, text.data());
    throw std::runtime_error(text.data());
}

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage);  // It lasts as long as the program.
    // Checked only once the stage is attached and marked for deletion: if this throws, deleting
    // the program in the constructor frees the stage as well.
    Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void BindTexture(std::size_t unit, const Texture& texture, std::optional<int> mipmap = std::nullopt) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    texture.GetStorage().Bind(mipmap);
}

// The result may refer to `fallback` itself, and a temporary passed there lasts only until the end
// of the calling statement. Copy the result, or pass a named value.
template <class T>
const T& ValueOr(const Material::Properties<T>& properties, const std::string& name, const T& fallback) {
    const auto found = properties.find(name);
    return found != properties.end() ? found->second : fallback;
}

}  // namespace

Shader::Shader(const std::string& name, bool masked) : _program(glCreateProgram()) {
    try {
        const std::string preamble = std::string(Preamble) + (masked ? "#define MASKED\n" : "");
        std::string fragment = ReadSource(name + ".frag");
        // Renames the material's `main` to `ShadeMaterial`, which leaves the name free for
        // mask.glsl after it. The define needs no newline here because `ReadSource` begins with
        // one.
        if (masked) fragment = "#define main ShadeMaterial" + fragment + "\n#undef main" + ReadSource("mask.glsl");
        AttachStage(_program, GL_VERTEX_SHADER, preamble + ReadSource("mesh.vert"));
        AttachStage(_program, GL_FRAGMENT_SHADER, preamble + FragmentInterface + fragment);
        glLinkProgram(_program);
        Check(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
        FindUniforms();
    } catch (const std::runtime_error& error) {
        Log::Error("The shader \"{}\" cannot be used: {}", name, error.what());
        // Zero is what `IsValid` tests for, and `glDeleteProgram` ignores it in the destructor.
        glDeleteProgram(std::exchange(_program, 0));
    }
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::FindUniforms() {
    const auto locate = [this](const std::string& name) { return glGetUniformLocation(_program, name.c_str()); };
    _view = locate("u_view");
    _worldToMask = locate("u_worldToMask");
    _maskMiddle = locate("u_maskMiddle");
    _maskRates = locate("u_maskRates");
    _maskOrigin = locate("u_maskOrigin");
    _maskShape = locate("u_maskShape");

    // `glUniform1i` below writes to the current program. The sampler units stay stored in it, so
    // no draw has to set them again.
    glUseProgram(_program);
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, text.size(), nullptr, &size, &type, text.data());
        const std::string name = text.data();
        if (name.starts_with("u_")) continue;
        if (type == GL_SAMPLER_2D) {
            glUniform1i(locate(name), GLint(_samplers.size()));
            // A vec4 named after the sampler plus `_ST` holds its scale and offset, so it is kept
            // here and left out of the colours. Without one the location is -1, which
            // `glUniform4f` ignores.
            _samplers.push_back({name, locate(name + "_ST")});
        } else if (type == GL_FLOAT) {
            _floats.push_back({name, locate(name)});
        } else if (type == GL_FLOAT_VEC4 && !name.ends_with("_ST")) {
            _colors.push_back({name, locate(name)});
        }
    }
    glUniform1i(locate("u_mask"), GLint(_samplers.size()));
}

// The scale fits the view to the -1 to 1 of clip space: a view 16 wide around x = 5 gives 2 / 16 =
// 0.125, and (13 - 5) * 0.125 = 1 at its right edge. The view's size must not be zero.
void Shader::Use(const Rect& view) const {
    glUseProgram(_program);
    const Vec2 centre = view.Centre(), scale = 2.f / view.Size();
    glUniform4f(_view, centre.x, centre.y, scale.x, scale.y);
}

void Shader::SetMaterial(const Material& material, const Texture* mainTexture, const Texture& white,
                         std::optional<int> mainMipmap) const {
    // Materials share the program, so what one leaves unset must not keep another's value.
    const Material::TextureSlot unset;
    // Units are counted in the order in which `FindUniforms` gave them out. `mainTexture` replaces
    // only the texture of `_MainTex`, whose scale and offset are still the material's.
    for (std::size_t unit = 0; const Sampler& sampler : _samplers) {
        const auto& slot = ValueOr(material.Textures(), sampler.name, unset);
        const bool isMain = mainTexture && sampler.name == "_MainTex";
        const Texture* texture = isMain ? mainTexture : slot.texture.get();
        BindTexture(unit++, texture ? *texture : white, isMain ? mainMipmap : std::nullopt);
        glUniform4f(sampler.scaleAndOffset, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
    }
    for (const Uniform& uniform : _floats) glUniform1f(uniform.location, ValueOr(material.Floats(), uniform.name, 0.f));
    for (const Uniform& uniform : _colors) {
        const Color color = ValueOr(material.Colors(), uniform.name, Color::White());
        glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
    }
}

void Shader::SetMask(const MaskShape& mask, bool outside, Vec2 pixelsPerUnit, const Texture& white) const {
    BindTexture(_samplers.size(), mask.texture ? *mask.texture : white);
    const Matrix worldToMask = glm::inverse(mask.toWorld);
    glUniformMatrix3fv(_worldToMask, 1, GL_FALSE, &worldToMask[0].x);
    glUniform2fv(_maskMiddle, GLsizei(mask.middle.size()), &mask.middle[0].x);
    glUniform2fv(_maskRates, GLsizei(mask.rates.size()), &mask.rates[0].x);
    glUniform2f(_maskOrigin, mask.origin.x, mask.origin.y);
    // The lengths of the first two columns give the pixels per mask unit along each of the mask's
    // axes, however it is turned: a scale of 2 at 50 pixels per unit gives 100.
    glUniform3f(_maskShape, glm::length(Vec2(mask.toWorld[0]) * pixelsPerUnit),
                glm::length(Vec2(mask.toWorld[1]) * pixelsPerUnit), outside ? 1 : 0);
}

}  // namespace Engine
