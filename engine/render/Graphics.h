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
class RenderTexture;
class Texture;
class Window;

/// Draws the loaded scenes with OpenGL ES 3.0.
class Graphics final {
public:
    explicit Graphics(Window& window);
    ~Graphics();

    /// Raised for each running camera in every frame, before it draws, even when drawing is skipped.
    Event<Camera&> _beginCameraRendering;

    /// For tests: draws each frame whole as well, into another picture, and counts the frames in which the two differ.
    bool _comparesWithWhole = false;
    std::uint64_t FramesUnlikeWhole() const { return _framesUnlikeWhole; }

    /// Runs the buffer's draws into textures now. While a frame is rendered, those on the screen join it; at any
    /// other time they are left out, since the frame would cover them.
    void Execute(const CommandBuffer& buffer);
    /// Records what each frame would show even when it is not drawn, so that a screenshot shows the last frame as it
    /// was, with what command buffers drew on the screen in it, such as the end of a stroke.
    bool _recordsUndrawnFrames = false;
    /// Draws the last frame whole, if it was recorded but not drawn; otherwise the scenes as they stand, without
    /// running a frame. Reads the screen back.
    Bitmap Screenshot();
    /// What the last frame that was drawn showed.
    Bitmap ShownPicture();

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

    /// Run by `Application`: notifies for each camera and, if `rasterise`, draws where the frame differs from the last
    /// one drawn. Without a camera, canvases are still drawn, over the default background. True when there is a new
    /// picture to present.
    bool RenderFrame(bool rasterise);
    /// Whether a camera's view moved in the last frame that was drawn.
    bool HasViewMoved() const;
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
    void CompareWithWhole();

    std::unique_ptr<Device> _device;
    std::shared_ptr<RenderTexture> _wholePicture;
    std::uint64_t _framesUnlikeWhole = 0;
    bool _isLastFrameRecorded = false;
    /// Whether the frame that is running has drawn a picture to be presented.
    bool _isFrameShown = false;
    PictureAtlas _atlas;
    /// The textures that the layers of a drawing share, by file, for as long as any of them is held.
    std::map<std::filesystem::path, std::weak_ptr<Texture>> _sharedTextures;
};

}  // namespace Engine
