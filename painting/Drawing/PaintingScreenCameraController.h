#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "painting/Painting.h"

namespace Kelvara::Games::Painting {

/// On a camera's object: draws preview swatches over that camera's picture, for one frame.
class PaintingScreenCameraController final : public Component {
public:
    /// Made, and attached to the camera, on first use.
    CommandBuffer& commandBuffer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _commandBuffer.reset(); }

private:
    void HandleRender(Camera& cam);
    Routine ClearCommandBuffer();

    std::unique_ptr<CommandBuffer> _commandBuffer;
};

}  // namespace Kelvara::Games::Painting
