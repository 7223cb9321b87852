/*
 * Runs one cycle per camera notification: the canvases record into the command buffer, the buffer
 * is executed and emptied, and RenderComplete returns old meshes and lets the canvases check for
 * snapshots. The buffer lives from OnCreate to OnDestroy, while the binding follows enabling and
 * disabling.
 */
#include "painting/Drawing/PaintingLogic.h"

#include "engine/render/Graphics.h"
#include "painting/Drawing/PaintingMeshPool.h"

namespace Kelvara::Games::Painting {

void PaintingLogic::SetupCommandBuffer() {
    _commandBuffer = std::make_unique<CommandBuffer>("PaintingBuffer-" + Name());
    if (_screenCamera) _screenCommandBuffer = _screenCamera->commandBuffer();
}

void PaintingLogic::OnStart() {
    App().Shared<PaintingMeshPool>().FillInitialPool();
    // The screen camera empties its buffer when it is notified, so this must come after it, whichever of the two was
    // enabled first.
    Subscribe();
}

void PaintingLogic::OnEnable() {
    Subscribe();
}

void PaintingLogic::OnDisable() {
    App().GetGraphics()._beginCameraRendering.Unbind(*this);
}

void PaintingLogic::OnDestroy() {
    _commandBuffer.reset();
    App().Shared<PaintingMeshPool>().RelaseMeshes();
}

void PaintingLogic::Subscribe() {
    auto& notification = App().GetGraphics()._beginCameraRendering;
    // Both OnEnable and OnStart come here. Unbinding first leaves a single binding and moves it
    // behind those made in the meantime.
    notification.Unbind(*this);
    notification.Bind(*this, &PaintingLogic::HandleRenderWithCommandBuffer);
}

void PaintingLogic::HandleRenderWithCommandBuffer() {
    for (const auto& canvas : _canvases) {
        if (canvas) canvas->Render(*_commandBuffer);
    }
    App().GetGraphics().Execute(*_commandBuffer);
    // Without this, the next camera would draw the same swatches again.
    _commandBuffer->Clear();
    RenderComplete();
}

void PaintingLogic::RenderComplete() {
    App().Shared<PaintingMeshPool>().RelaseMeshes();
    // Runs after the buffer was executed, so the check comes once the new swatches have been
    // submitted.
    if (_createSnapshotAfterRender) CreateSnapshot(false);
}

void PaintingLogic::CreateSnapshot(bool force) {
    for (const auto& canvas : _canvases) {
        if (canvas) canvas->CheckSnapshot(force);
    }
}

}  // namespace Kelvara::Games::Painting
