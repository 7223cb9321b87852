#include "engine/render/Device.h"

#include <bit>
#include <chrono>
#include <cstddef>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStorage.h"

namespace Engine {

namespace {

/// Pictures decoded ahead go up a few at a time, so that no frame of play is spent on them.
constexpr std::chrono::microseconds UploadTimePerFrame{400};
/// While a loading scene waits for its pictures, the frames show only the loading animation, which has room for more.
constexpr std::chrono::microseconds UploadTimeWhileLoading{4000};
/// A picture that needs more room than this is not begun by the uploads of a frame of play, but while a loading scene
/// waits, or when it is first drawn. A software driver clears the room for all of a picture's mipmaps in the call that
/// sets it aside, at about a millisecond a megabyte, which no budget can split: the loading overlay's splash took 7 ms
/// of a frame of the title.
constexpr std::size_t MostRoomInPlay = std::size_t(6) << 20;
/// Room for a few frames of vertices. Giving the buffer new storage in every frame would cost as much as a draw.
constexpr std::size_t SmallestStream = std::size_t(1) << 20;

/// In the order of the locations in mesh.vert.
void DescribeVertex() {
    const std::pair<GLint, std::size_t> attributes[] = {{2, offsetof(Vertex, position)},
                                                        {2, offsetof(Vertex, uv)},
                                                        {2, offsetof(Vertex, uv2)},
                                                        {2, offsetof(Vertex, uv3)},
                                                        {4, offsetof(Vertex, color)}};
    for (GLuint location = 0; const auto& [floats, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }
}

void SetBlend(Material::Blend blend) {
    using enum Material::Blend;
    glEnable(GL_BLEND);
    switch (blend) {
        case Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Replace: return glDisable(GL_BLEND);
    }
}

bool HidesWhatIsBehind(const DrawState& state) {
    return state.isFullStrength && !state.material && !state.mask &&
           (!state.texture || state.texture->GetStorage().IsOpaque());
}

bool IsWaitingForFile(const Ref<const Texture>& texture) {
    return texture && texture->GetStorage().IsWaitingForFile();
}

}  // namespace

Graphics::Device::~Device() {
    if (!_context) return;
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

Graphics::Device& Graphics::Device::Current() {
    return App().GetGraphics().GetDevice();
}

std::weak_ptr<void> Graphics::Device::RequireContext() {
    _window.RequireContext();
    if (!_context) {
        _context = std::make_shared<char>();
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        DescribeVertex();
        glDisable(GL_DITHER);
    }
    return _context;
}

void Graphics::Device::PrepareInBackground(const Texture& texture) {
    _decoder.Add(texture.GetStorage()._job);
    _preparing.push_back({texture, _preparedSoFar++});
}

void Graphics::Device::UploadPrepared() {
    const std::size_t wereWaiting = _preparing.size();
    std::erase_if(_preparing, [](const Preparing& preparing) { return !IsWaitingForFile(preparing.texture); });
    // Until a camera shows something, no frame is held up but by what a loading scene awaits: that alone goes up, as
    // fast as it is decoded, and the window opens for it.
    const bool isShowing = Camera::Main() != nullptr;
    const std::uint64_t awaitedFrom = std::exchange(_awaitedFrom, NoneAwaited);
    if (isShowing && awaitedFrom != NoneAwaited && _preparing.size() < wereWaiting) ReturnFreedMemory();
    const auto deadline =
        std::chrono::steady_clock::now() + (awaitedFrom != NoneAwaited ? UploadTimeWhileLoading : UploadTimePerFrame);
    // The newest first, since they are the loading scene's.
    for (auto preparing = _preparing.rbegin(); preparing != _preparing.rend(); ++preparing) {
        const bool isHurried = !isShowing && preparing->number >= awaitedFrom;
        if (!isHurried && (!isShowing || std::chrono::steady_clock::now() >= deadline)) break;
        if (!IsWaitingForFile(preparing->texture)) continue;
        Texture::Storage& storage = preparing->texture->GetStorage();
        if (!isHurried && awaitedFrom == NoneAwaited && storage.RoomToSetAside() > MostRoomInPlay) continue;
        storage.UploadPart(isHurried ? std::chrono::steady_clock::time_point::max() : deadline);
    }
}

void Graphics::Device::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // A picture that has gone up leaves its decoded copy free in the heap of the thread that decoded it, which the
    // allocator keeps. While a scene loads, the scene that it replaces is mostly still held, so what is kept adds to
    // the most that the app ever holds; handing it back takes about half a millisecond of a frame under the overlay.
    // At start-up nothing else is held, and the title is not kept waiting for it.
    malloc_trim(0);
#endif
}

bool Graphics::Device::AwaitPrepared(std::uint64_t since) {
    if (!IsPreparing(since)) return true;
    // Headless, as in a test, a scene's pictures are decoded before its frames go on, so that they show the same on
    // every run, however busy the machine is.
    if (App().AwaitsWorkers()) {
        for (const Preparing& preparing : _preparing) {
            if (preparing.number >= since && IsWaitingForFile(preparing.texture) &&
                preparing.texture->GetStorage()._job) {
                preparing.texture->GetStorage()._job->Finish();
            }
        }
    }
    // With nothing on the screen, no frame would be spoilt by the uploads that the scene's first draw makes, and what
    // it does not draw yet goes up later.
    if (!Camera::Main() && std::ranges::all_of(_preparing, [since](const Preparing& preparing) {
            return preparing.number < since || !IsWaitingForFile(preparing.texture) || preparing.texture->IsDecoded();
        })) {
        return true;
    }
    _awaitedFrom = std::min(_awaitedFrom, since);
    return false;
}

bool Graphics::Device::IsPreparing(std::uint64_t since) const {
    return std::ranges::any_of(_preparing, [since](const Preparing& preparing) {
        return preparing.number >= since && IsWaitingForFile(preparing.texture);
    });
}

void Graphics::Device::SetTarget(const RenderTexture* target, const Rect& view) {
    RequireContext();
    _view = view;
    if (!target && _isDrawingIntoWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _target = nullptr;
        _targetSize = _window.Size();
        glViewport(0, 0, _targetSize.x, _targetSize.y);
        return;
    }
    if (!target) {
        if (!_screen || _screen->Size() != _window.Size()) {
            _screen = std::make_unique<RenderTexture>(_window.Size());
            _screen->_filter = Texture::Filter::Point;
            // A new screen is drawn whole before it is shown, so clearing it first would be wasted.
            _screen->GetStorage()._fill.reset();
            _screen->GetStorage()._isUnset = true;
        }
        target = _screen.get();
    }
    target->GetStorage().BindAsTarget();
    _target = target;
    _targetSize = target->Size();
    glViewport(0, 0, _targetSize.x, _targetSize.y);
}

void Graphics::Device::Clear(Color color) {
    SetClip({});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (_target) _target->GetStorage().MarkChanged();
}

void Graphics::Device::Copy(const RenderTexture& source, std::span<const PixelBox> boxes) {
    source.GetStorage().BindForReading();
    glDisable(GL_SCISSOR_TEST);
    for (const PixelBox& box : boxes) {
        glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x, box.max.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    _target->GetStorage().BindAsTarget();
    _target->GetStorage().MarkChanged();
}

bool Graphics::Device::TakeLostPicture() {
    return _window.TakeLostPicture();
}

void Graphics::Device::Show(std::span<const PixelBox> changes) {
    _hasShown = _hasShown || _hasDrawnOnScreen;
    if (std::exchange(_isDrawingIntoWindow, false)) {
        _target = nullptr;
        return;
    }
    SetTarget(nullptr, _view);
    const Vec2 size(_targetSize);
    const PixelBox whole{{0, 0}, _targetSize};
    _shown.clear();
    for (const PixelBox& box : _window.KeepsPicture() ? changes : std::span(&whole, 1)) {
        const Vec2 min(box.min), max(box.max);
        for (const Vec2 corner : {min, Vec2(max.x, min.y), max, min, max, Vec2(min.x, max.y)}) {
            _shown.push_back({.position = corner, .uv = corner / size, .color = Color::White()});
        }
    }
    // Drawn, each pixel taken from the middle of a texel, rather than blitted: Mesa keeps a window's rows the other way
    // up, and for a blit that turns them over its renderer without a GPU compiles shaders of its own on first use,
    // which took longer than drawing the whole first frame.
    const Shader& shader = ShaderFor(_pictureMaterial._shader, false);
    if (shader.IsValid()) {
        SetVertices(_shown);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        SetBlend(Material::Blend::Replace);
        shader.Use({{0, 0}, size});
        shader.SetMaterial(_pictureMaterial, _screen.get(), _white, 0);
        glDrawArrays(GL_TRIANGLES, _firstVertex, GLsizei(_shown.size()));
    }
    _target = nullptr;
}

void Graphics::Device::ReadTarget(Texels& texels) const {
    texels.size = _targetSize;
    texels.bytes.resize(std::size_t(_targetSize.x) * _targetSize.y * 4);
    glReadPixels(0, 0, _targetSize.x, _targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.bytes.data());
}

void Graphics::Device::SetVertices(std::span<const Vertex> vertices) {
    RequireContext();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const std::size_t bytes = vertices.size_bytes();
    // Vertices go one after another into the buffer, where nothing queued reads. When it is full they start again at
    // its beginning, which the driver is told it may throw away, so that it keeps what queued draws still read. The
    // buffer is given new storage only when it is too small: a software driver clears new storage, which for the
    // whole buffer takes longer than all of a frame's draws.
    GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    if (_streamUsed + bytes > _streamCapacity) {
        if (bytes > _streamCapacity) {
            _streamCapacity = std::max(SmallestStream, std::bit_ceil(bytes));
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_streamCapacity), nullptr, GL_STREAM_DRAW);
        } else {
            access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
        }
        _streamUsed = 0;
    }
    _firstVertex = GLint(_streamUsed / sizeof(Vertex));
    if (bytes == 0) return;
    void* room = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(_streamUsed), GLsizeiptr(bytes), access);
    if (!room) {
        // Without a mapping, the vertices take the whole buffer, which the next ones start again.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices.data(), GL_STREAM_DRAW);
        _streamCapacity = _streamUsed = bytes;
        _firstVertex = 0;
        return;
    }
    std::memcpy(room, vertices.data(), bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    _streamUsed += bytes;
}

void Graphics::Device::Draw(const DrawState& state, std::size_t first, std::size_t count) {
    const Material& material = state.material ? *state.material : state.texture ? _pictureMaterial : _flatMaterial;
    const Shader& shader = ShaderFor(material._shader, state.mask != nullptr);
    if (!shader.IsValid()) return;
    shader.Use(_view);
    // A picture without a material is shown at the one mipmap that the batcher chose for the draw.
    shader.SetMaterial(material, state.texture, _white, state.material ? std::nullopt : std::optional(state.mipmap));
    if (state.mask) shader.SetMask(*state.mask, state.outsideMask, Vec2(_targetSize) / _view.Size(), _white);
    // Without blending, a renderer with no GPU also skips whatever the draw hides.
    SetBlend(HidesWhatIsBehind(state) ? Material::Blend::Replace : material._blend);
    SetClip(state);
    glDrawArrays(GL_TRIANGLES, _firstVertex + GLint(first), GLsizei(count));
    if (_target) _target->GetStorage().MarkChanged();
    // Until the first picture is shown, each of its draws goes to the driver at once. One without a GPU then fills the
    // picture with its threads while the next draws' shaders compile and their pictures go up, rather than after them.
    const bool isOnScreen = _target ? _target == _screen.get() : _isDrawingIntoWindow;
    if (_hasShown || !isOnScreen) return;
    _hasDrawnOnScreen = true;
    glFlush();
}

const Shader& Graphics::Device::ShaderFor(const std::string& name, bool masked) {
    return (masked ? _maskedShaders : _plainShaders).try_emplace(name, name, masked).first->second;
}

void Graphics::Device::SetClip(const DrawState& state) const {
    if (!state.isClipped && !_bounds) return glDisable(GL_SCISSOR_TEST);
    const auto toPixel = [this](Vec2 point) {
        return Vec2i(glm::round(glm::clamp((point - _view.min) / _view.Size(), 0.f, 1.f) * Vec2(_targetSize)));
    };
    PixelBox box{{0, 0}, _targetSize};
    if (state.isClipped) box = {toPixel(state.clipMin), toPixel(state.clipMax)};
    if (_bounds) box = box.Within(*_bounds);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.min.x, box.min.y, std::max(box.max.x - box.min.x, 0), std::max(box.max.y - box.min.y, 0));
}

}  // namespace Engine
