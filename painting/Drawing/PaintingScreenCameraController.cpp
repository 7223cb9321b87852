/*
 * Keeps one command buffer for drawing over the camera's picture. Each camera notification
 * executes what the buffer holds with that camera's view and empties it, and a routine empties it
 * again at the end of every frame.
 */
#include "painting/Drawing/PaintingScreenCameraController.h"

#include "engine/render/Graphics.h"

namespace Kelvara::Games::Painting {

CommandBuffer& PaintingScreenCameraController::commandBuffer() {
    if (!_commandBuffer) {
        _commandBuffer = std::make_unique<CommandBuffer>("PaintingBuffer-ScreenCamera");
        // Done only when the buffer is made, so later calls do not attach it twice.
        if (auto* camera = GetObject().Get<Camera>()) camera->_afterEverything.emplace_back(*_commandBuffer);
    }
    return *_commandBuffer;
}

void PaintingScreenCameraController::OnEnable() {
    StartRoutine(ClearCommandBuffer());
    App().GetGraphics()._beginCameraRendering.Bind(*this, &PaintingScreenCameraController::HandleRender);
}

void PaintingScreenCameraController::OnDisable() {
    App().GetGraphics()._beginCameraRendering.Unbind(*this);
}

void PaintingScreenCameraController::HandleRender(Camera& cam) {
    CommandBuffer& buffer = commandBuffer();
    buffer.SetView(cam.View());
    App().GetGraphics().Execute(buffer);
    buffer.Clear();
}

Routine PaintingScreenCameraController::ClearCommandBuffer() {
    while (true) {
        co_await EndOfFrame();
        // Drops what was recorded after the last notification, which would otherwise carry over
        // into the next frame.
        commandBuffer().Clear();
    }
}

}  // namespace Kelvara::Games::Painting
