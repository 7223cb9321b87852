#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class AssetLibrary;
class Camera;
class CommandBuffer;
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
    /// True while textures are still being decoded or uploaded; a scene's load waits for that.
    bool IsPreparingTextures() const;

    /// Run by `Application`: uploads a few milliseconds' worth of decoded textures, notifies for each camera and,
    /// if `rasterise`, draws it. Without a camera, canvases are still drawn, over the default background.
    void RenderFrame(bool rasterise);

    /// The OpenGL side, for the rest of the renderer.
    struct Device;
    Device& GetDevice() const { return *_device; }

private:
    std::unique_ptr<Device> _device;
};

}  // namespace Engine
