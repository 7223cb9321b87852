#include "engine/render/Graphics.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Device.h"
#include "engine/render/Running.h"
#include "engine/render/TextureStorage.h"
#include "engine/storage/JsonNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"

namespace Engine {

namespace {

/// Which of a command buffer's draws are run.
struct Targets {
    bool screen = false;
    bool textures = false;
};

Rect ReadRect(const JsonNode& node) {
    return {node["min"].As<Vec2>(), node["max"].As<Vec2>()};
}

/// Draws into textures at once. What goes to the screen is recorded for the end of the frame.
void Run(Graphics::Device& device, const CommandBuffer& buffer, Targets targets) {
    bool uploaded = false;
    for (const CommandBuffer::Batch& batch : buffer.Batches()) {
        if (!(batch.target ? targets.textures : targets.screen && device._frame.IsRecording())) continue;
        const Camera* camera = device._currentCamera.Get();
        const Rect view = batch.view ? *batch.view : camera ? camera->View() : Camera::MainView();
        if (!batch.target) {
            device._frame.AddCommands(buffer, batch, view);
            continue;
        }
        if (!std::exchange(uploaded, true)) device.SetVertices(buffer.Vertices());
        device.SetTarget(batch.target.get(), view);
        device.Draw({.material = batch.material.get()}, batch.first, batch.count);
    }
}

void RecordScenes(Graphics::Device& device, const Camera* camera) {
    const Rect view = camera ? camera->View() : Camera::MainView();
    device._drawOrder.Collect(camera);
    device._batcher.Build(device._drawOrder, view, view.Size() / glm::max(App().ScreenSize(), 1.f));
    // Until there is something to show, the window need not open.
    if (!camera && device._batcher.Batches().empty() && !device.HasContext()) return;

    if (camera == Camera::Main())
        device._frame.AddClear((camera ? camera->_background : Camera()._background).WithAlpha(1));
    device._frame.AddScene(device._batcher, view);
}

/// `begin` is raised for each camera, and may change anything, the cameras included.
void RenderCameras(Graphics::Device& device, Targets targets, Event<Camera&>* begin) {
    device._cameras = Running<Camera>::All();
    if (device._cameras.empty()) {
        Canvas::FitAll();
        if (targets.screen) RecordScenes(device, nullptr);
    }
    for (std::size_t i = 0; i < device._cameras.size(); ++i) {
        const Ref<Camera> camera = device._currentCamera = device._cameras[i];
        const auto isRunning = [&] { return camera && camera->IsActiveAndEnabled(); };
        if (begin && isRunning()) begin->Raise(*camera);
        if (!isRunning()) continue;
        Canvas::FitAll();
        if (targets.screen) RecordScenes(device, camera.Get());
        for (const Ref<CommandBuffer>& buffer : camera->_afterEverything) {
            if (buffer) Run(device, *buffer, targets);
        }
    }
    device._currentCamera = nullptr;
}

}  // namespace

Graphics::Graphics(Window& window) : _device(std::make_unique<Device>(window)) {}

Graphics::~Graphics() = default;

void Graphics::Execute(const CommandBuffer& buffer) {
    Run(*_device, buffer, {.screen = App().IsDrawing(), .textures = true});
}

Bitmap Graphics::Screenshot() {
    ScreenFrame& frame = _device->_frame;
    if (!std::exchange(_isLastFrameRecorded, false)) {
        // What cameras' buffers draw into textures has been drawn in the frame, and must not be drawn twice.
        frame.Begin(Vec2i(App().ScreenSize()));
        RenderCameras(*_device, {.screen = true}, nullptr);
    }
    frame.Forget();
    frame.FindChanges();
    frame.Draw(*_device, nullptr, std::array{frame.Screen()});
    return ShownPicture();
}

Bitmap Graphics::ShownPicture() {
    if (!_device->HasContext()) return Bitmap(Vec2i(App().ScreenSize()), Camera()._background.WithAlpha(1));
    _device->SetTarget(nullptr, {});
    Texels screen;
    _device->ReadTarget(screen);
    for (std::size_t alpha = 3; alpha < screen.bytes.size(); alpha += 4) screen.bytes[alpha] = 255;
    return screen.ToBitmap();
}

/// Reads the record that the art tool writes beside each picture. A record with a "sheet" shares that picture, named
/// from the record's folder, with others, and its "uv" says where in it the sprite lies.
SpritePtr Graphics::ReadSprite(std::filesystem::path file) {
    const JsonNode record = JsonNode::FromFile(file);
    auto sprite = std::make_shared<Sprite>();
    sprite->_bounds = ReadRect(record["bounds"]);
    sprite->_quad = ReadRect(record["quad"]);
    sprite->_pixelsPerUnit = record["pixelsPerUnit"].As<float>();
    sprite->_borderBottomLeft = record["borderBottomLeft"].As<Vec2>();
    sprite->_borderTopRight = record["borderTopRight"].As<Vec2>();
    sprite->_outline = record["outline"].AsList<Vec2>();
    const Vec2i size(record["size"].As<Vec2>());
    if (!record["sheet"]) {
        sprite->_texture = std::make_shared<Texture>(file.replace_extension(".png"), size);
        return sprite;
    }

    sprite->_uv = ReadRect(record["uv"]);
    const auto picture = (file.parent_path() / record["sheet"].As<std::string>()).lexically_normal();
    std::erase_if(_sharedTextures, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Texture>& shared = _sharedTextures[picture];
    sprite->_texture = shared.lock();
    if (!sprite->_texture || sprite->_texture->Size() != size) {
        sprite->_texture = std::make_shared<Texture>(picture, size);
        shared = sprite->_texture;
    }
    return sprite;
}

void Graphics::RegisterAssets(AssetLibrary& library) {
    library.RegisterFolder("art", ".sprite", "",
                           [](const std::filesystem::path& file) { return App().GetGraphics().ReadSprite(file); });
    library.RegisterFolder("fonts", ".ttf", "fonts/",
                           [](const std::filesystem::path& file) { return std::make_shared<Font>(file); });
}

std::uint64_t Graphics::TexturesPrepared() const {
    return _device->PreparedSoFar();
}

bool Graphics::IsPreparingTextures() const {
    return _device->IsPreparing();
}

bool Graphics::AwaitTextures(std::uint64_t since) {
    return _device->AwaitPrepared(since);
}

bool Graphics::RenderFrame(bool rasterise) {
    ScreenFrame& frame = _device->_frame;
    const bool records = rasterise || _recordsUndrawnFrames;
    if (records) frame.Begin(Vec2i(App().ScreenSize()));
    _isLastFrameRecorded = records && !rasterise;
    RenderCameras(*_device, {.screen = records, .textures = true}, &_beginCameraRendering);
    if (!rasterise) {
        // The picture no longer shows the last frame, which therefore is drawn whole when next it is drawn.
        frame.Forget();
        return false;
    }
    // Until there is something to draw, the window is not opened: opening it takes about as long as the rest of the
    // start, and by the time something is drawn the first pictures are decoding.
    if (frame.IsEmpty() && !_device->HasContext()) {
        frame.Forget();
        return false;
    }

    const std::vector<PixelBox>& changes = frame.FindChanges();
    const bool isLost = _device->TakeLostPicture();
    if (changes.empty() && !isLost) return false;
    const PixelBox whole = frame.Screen();
    if (frame.IsAllChanging() || _device->IsFirstShow()) {
        // Every pixel changes, and frame after frame: each is drawn straight into the window, and the screen's kept
        // picture is drawn whole again once less changes. So is the very first picture, which would otherwise wait
        // for the kept one to be made and copied.
        _device->DrawIntoWindow();
        frame.Draw(*_device, nullptr, changes);
        frame.LeaveScreenBehind();
    } else {
        frame.DrawChanges(*_device);
        if (_comparesWithWhole) CompareWithWhole();
    }
    _device->Show(isLost ? std::span(&whole, 1) : std::span(changes));
    _isFrameShown = true;
    return true;
}

void Graphics::CompareWithWhole() {
    ScreenFrame& frame = _device->_frame;
    if (!_wholePicture || _wholePicture->Size() != Vec2i(App().ScreenSize())) {
        _wholePicture = std::make_shared<RenderTexture>(Vec2i(App().ScreenSize()));
    }
    frame.Draw(*_device, _wholePicture.get(), std::array{frame.Screen()});
    Texels whole, changed;
    whole.ReadFrom(*_wholePicture);
    _device->SetTarget(nullptr, {});
    _device->ReadTarget(changed);
    if (whole.bytes != changed.bytes) ++_framesUnlikeWhole;
}

bool Graphics::HasViewMoved() const {
    return _device->_frame.HasViewMoved();
}

void Graphics::UploadTextures() {
    if (std::exchange(_isFrameShown, false)) {
        _device->_frame.PrepareBackdrop(*_device);
        _atlas.Prepare();
    }
    _device->UploadPrepared();
}

}  // namespace Engine
