#pragma once

#include <map>

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenFrame.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureDecoder.h"

namespace Engine {

/// Owns what lives in the OpenGL context, which it opens only when something is drawn or uploaded.
struct Graphics::Device {
    explicit Device(Window& window) : _window(window) {}
    ~Device();

    static Device& Current();

    /// Makes OpenGL usable. The result expires with the device.
    std::weak_ptr<void> RequireContext();
    bool HasContext() const { return _context != nullptr; }

    /// Has a texture's file decoded in the background, to be uploaded by `UploadPrepared`.
    void PrepareInBackground(const Texture& texture);
    /// Takes a few milliseconds at most, or one texture, unless no camera is showing anything yet.
    void UploadPrepared();
    /// How many textures have been given to `PrepareInBackground` so far.
    std::uint64_t PreparedSoFar() const { return _preparedSoFar; }
    /// Whether any texture after the first `since` is still being decoded or uploaded.
    bool IsPreparing(std::uint64_t since = 0) const;
    /// Whether the textures after the first `since` are all uploaded, or decoded while no camera shows anything. Until
    /// they are uploaded, they go before the others.
    bool AwaitPrepared(std::uint64_t since);

    /// Where the operations below go; null is the screen, which is a picture kept from frame to frame until `Show`
    /// puts it in the window. `view` is the part of the world that fills it.
    void SetTarget(const RenderTexture* target, const Rect& view);
    /// Keeps the operations below within a box of the target, or lets them have all of it again.
    void SetBounds(std::optional<PixelBox> bounds) { _bounds = bounds; }
    void Clear(Color color);
    /// Copies boxes of `source`, which has the target's size, into the target pixel for pixel. A driver without a GPU
    /// copies on the calling thread once the draws before are done, so boxes apart are best copied together, before
    /// any is drawn over.
    void Copy(const RenderTexture& source, std::span<const PixelBox> boxes);
    void ReadTarget(Texels& texels) const;
    /// Streams vertices to OpenGL without waiting for the draws that still read the earlier ones.
    void SetVertices(std::span<const Vertex> vertices);
    /// Draws a run of the vertices that were last set.
    void Draw(const DrawState& state, std::size_t first, std::size_t count);
    /// Copies the screen's picture into the window, to be presented: only the boxes that changed, where the window
    /// keeps what it was given.
    void Show(std::span<const PixelBox> changes);
    /// Has the screen's operations go straight into the window until `Show`, which then has nothing to copy. For a
    /// frame drawn whole the copy would cost as much again as one of its layers; the kept picture is left as it was.
    void DrawIntoWindow() { _isDrawingIntoWindow = true; }
    /// Whether no picture has been shown in the window yet, other than of a screen cleared and nothing drawn on it.
    bool IsFirstShow() const { return !_hasShown; }
    /// Whether the window has lost what it was last shown, as when it was uncovered or resized.
    bool TakeLostPicture();

    // Kept from frame to frame, so that a frame allocates nothing.
    DrawOrder _drawOrder;
    Batcher _batcher;
    ScreenFrame _frame;
    std::vector<Ref<Camera>> _cameras;
    /// The camera that is being rendered, if any.
    Ref<Camera> _currentCamera;

private:
    /// Gives the system back what freed memory the heap keeps.
    static void ReturnFreedMemory();
    const Shader& ShaderFor(const std::string& name, bool masked);
    void SetClip(const DrawState& state) const;

    Window& _window;
    /// Null until the context has been opened.
    std::shared_ptr<void> _context;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    /// The vertex buffer's size, how much of it has been written, and where the vertices that were last set begin.
    std::size_t _streamCapacity = 0;
    std::size_t _streamUsed = 0;
    GLint _firstVertex = 0;
    std::map<std::string, Shader> _plainShaders;
    std::map<std::string, Shader> _maskedShaders;
    const Material _pictureMaterial{"picture"};
    const Material _flatMaterial{"flat"};
    const Texture _white{Bitmap({1, 1}, Color::White())};

    /// What the screen's draws go into, at the window's size.
    std::unique_ptr<RenderTexture> _screen;
    /// What shows its boxes in the window, kept so that a frame allocates nothing.
    std::vector<Vertex> _shown;
    /// Whether the window has been given a picture yet, with something drawn on it.
    bool _hasShown = false;
    bool _hasDrawnOnScreen = false;
    bool _isDrawingIntoWindow = false;
    const RenderTexture* _target = nullptr;
    Vec2i _targetSize{0, 0};
    Rect _view;
    std::optional<PixelBox> _bounds;

    struct Preparing {
        Ref<const Texture> texture;
        std::uint64_t number;
    };
    std::vector<Preparing> _preparing;
    std::uint64_t _preparedSoFar = 0;
    static constexpr std::uint64_t NoneAwaited = UINT64_MAX;
    /// The oldest texture that a loading scene awaits in this frame.
    std::uint64_t _awaitedFrom = NoneAwaited;
    TextureDecoder _decoder;
};

}  // namespace Engine
