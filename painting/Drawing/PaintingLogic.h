#pragma once

#include <memory>
#include <vector>

#include "painting/Drawing/PaintingCanvasController.h"
#include "painting/Drawing/PaintingScreenCameraController.h"

namespace Kelvara::Games::Painting {

/// The painting root. Whenever a camera begins rendering, it has its canvases turn their new points into swatches and
/// draws those, so paint shows in the frame in which the finger moved.
class PaintingLogic : public Component {
public:
    /// The settings of new lines; never null.
    std::shared_ptr<Tools::PaintingLineConfig> _lineConfig = std::make_shared<Tools::PaintingLineConfig>();
    /// Lets canvases take their automatic snapshots.
    bool _createSnapshotAfterRender = false;
    /// Without one, previews are not drawn.
    Ref<PaintingScreenCameraController> _screenCamera;
    std::vector<Ref<PaintingCanvasController>> _canvases;
    /// Where lines go while regions are not being painted.
    std::vector<Ref<PaintingInputReciever>> _inputRecievers;

    const std::shared_ptr<Tools::PaintingLineConfig>& lineConfig() const { return _lineConfig; }
    CommandBuffer* commandBuffer() const { return _commandBuffer.get(); }
    CommandBuffer* screenCommandBuffer() const { return _screenCommandBuffer.Get(); }
    const std::vector<Ref<PaintingCanvasController>>& canvases() const { return _canvases; }
    const std::vector<Ref<PaintingInputReciever>>& inputRecievers() const { return _inputRecievers; }

    virtual void CreateSnapshot(bool force);

protected:
    void OnCreate() override { SetupCommandBuffer(); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void RenderComplete();

private:
    void SetupCommandBuffer();
    void Subscribe();
    void HandleRenderWithCommandBuffer();

    std::unique_ptr<CommandBuffer> _commandBuffer;
    Ref<CommandBuffer> _screenCommandBuffer;
};

}  // namespace Kelvara::Games::Painting
