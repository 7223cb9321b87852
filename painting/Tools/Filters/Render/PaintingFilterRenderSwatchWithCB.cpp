/*
 * Walks the derived points from newest to oldest and records one mesh draw for each that is final
 * or temporary, choosing the command buffer by the point's status. It has to run after the filters
 * that set position, rotation and material, as it reads them as they stand.
 */
#include "painting/Tools/Filters/Render/PaintingFilterRenderSwatchWithCB.h"

#include "painting/Drawing/PaintingCanvasController.h"
#include "painting/Drawing/PaintingMeshPool.h"

namespace Kelvara::Games::Painting::Tools::Filters {

bool PaintingFilterRenderSwatchWithCB::FilterBody(PaintingBrushContext& context) {
    auto& meshes = App().Shared<PaintingMeshPool>();
    CommandBuffer* const canvasBuffer = context.Canvas.commandBuffer();
    CommandBuffer* const screenBuffer = context.Canvas.screenCommandBuffer();

    for (PaintingPointNode* node = context.Points.Last(); node; node = node->Previous) {
        PaintingPoint& point = node->Value;
        if (point.IsBasePoint) continue;
        CommandBuffer* buffer = nullptr;
        if (point.Status == PaintingPointStatus::ReadyToApply) {
            buffer = canvasBuffer;
            // Changing the status here keeps later passes from drawing the swatch into the canvas
            // again.
            point.Status = PaintingPointStatus::CopiedToCanvas;
        } else if (point.Status == PaintingPointStatus::Temporary) {
            // The status stays Temporary, so a preview is recorded in each pass for as long as it
            // remains in the list.
            buffer = screenBuffer;
        }
        if (!buffer || !point.Material) continue;
        const Mesh& mesh = meshes.GetMesh(context, point, context.FirstPointUVPosition);
        buffer->DrawMesh(mesh, MakeTransform(point.offsetPosition(), point.Rotation), point.Material);
    }
    return true;
}

}  // namespace Kelvara::Games::Painting::Tools::Filters
