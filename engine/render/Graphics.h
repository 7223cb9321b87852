#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureAtlas.h"

namespace Engine {

class AssetLibrary;
class Camera;
class CommandBuffer;
class Sprite;
class Texture;
class Window;

/// Draws the loaded scenes with OpenGL ES 3.0.
class Graphics final {
public:
    explicit Graphics(Window& window);
    ~Graphics();

    /// Raised for each running camera in every frame, before it draws, even when drawing is skipped.
    Event<Camera&> _beginCameraRendering;

    /// Runs the buffer's draws now.
    void Execute(const CommandBuffer& buffer);
    /// Draws the scenes as they stand, without running a frame, and reads the screen back.
    Bitmap Screenshot();

    /// Makes sprites loadable by address.
    static void RegisterAssets(AssetLibrary& library);
    /// How many textures have been sent to be decoded so far.
    std::uint64_t TexturesPrepared() const;
    /// True while textures are still being decoded or uploaded.
    bool IsPreparingTextures() const;
    /// For a scene's load: whether the textures after the first `since`, which its build asked for, are all ready:
    /// uploaded, or only decoded while no camera shows anything. They are uploaded before any others, and as fast as
    /// they come while no camera shows anything.
    bool AwaitTextures(std::uint64_t since);

    /// Run by `Application`: notifies for each camera and, if `rasterise`, draws it. Without a camera, canvases are
    /// still drawn, over the default background.
    void RenderFrame(bool rasterise);
    /// Run by `Application` once the frame is shown: uploads about half a millisecond's worth of decoded textures.
    void UploadTextures();

    /// The OpenGL side, for the rest of the renderer.
    struct Device;
    Device& GetDevice() const { return *_device; }

    /// Where pictures made while the app runs, such as lines of text, are gathered to be drawn together.
    PictureAtlas& Atlas() { return _atlas; }

    /// The sprite of a record that the art tool wrote.
    std::shared_ptr<Sprite> ReadSprite(std::filesystem::path file);

private:
    std::unique_ptr<Device> _device;
    PictureAtlas _atlas;
    /// The textures that the layers of a drawing share, by file, for as long as any of them is held.
    std::map<std::filesystem::path, std::weak_ptr<Texture>> _sharedTextures;
};

}  // namespace Engine
