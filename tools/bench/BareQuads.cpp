/*
 * Draws textured, coloured triangles with one direct OpenGL ES call, and returns once they are
 * finished. The constructor builds the program, the texture and the vertex layout, and Draw sets
 * the state it relies on before sending its vertices. Construction, drawing and destruction all
 * need the same context to be current.
 */
#include "tools/bench/BareQuads.h"

#include <cstddef>
#include <stdexcept>

namespace Bench {

using namespace Engine;

namespace {

// Positions count from the centre with y up: on a target of 800 by 600, (400, 300) lands on the
// top right corner.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 halfSize;
out vec2 v_uv;
out vec4 v_color;
void main() { gl_Position = vec4(position / halfSize, 0.0, 1.0); v_uv = uv; v_color = color; })";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(picture, v_uv) * v_color; })";

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, VertexShader), {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes when the program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one check covers both.
    if (!linked) throw std::runtime_error("The floor's shaders do not link.");
    return program;
}

GLuint MakeTexture(Vec2i size, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return texture;
}

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The vertex array records the buffer bound at this moment, so both must be bound before this
    // call. The pointer is then read as a byte offset into that buffer.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

BareQuads::BareQuads(Vec2i size, const Bitmap& picture, Target target)
    : _size(size), _program(MakeProgram()), _picture(MakeTexture(picture.Size(), picture.Data())) {
    if (target == Target::OwnTexture) {
        _target = MakeTexture(size, nullptr);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target, 0);
    }

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    DescribeAttribute(0, 2, offsetof(Vertex, position));
    DescribeAttribute(1, 2, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, offsetof(Vertex, color));
}

BareQuads::~BareQuads() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_target);
    glDeleteTextures(1, &_picture);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

void BareQuads::Draw(std::span<const Vertex> vertices) const {
    // Nothing is cleared, so each call draws over what the target already holds.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half-clear white is (0.5, 0.5, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "halfSize"), float(_size.x) / 2, float(_size.y) / 2);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glBindVertexArray(_vertexArray);
    // A vertex array does not restore this binding, which the upload below goes through.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // Three vertices make a triangle, so a quad takes six.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    // Blocks until the GPU is done, so time measured around Draw includes the drawing itself.
    glFinish();
}

}  // namespace Bench
