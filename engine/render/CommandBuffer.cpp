/*
 * Records triangles into one vertex list, with batches that mark runs of it. A new target or view
 * is only noted, and takes effect in the batch that the next draw opens.
 */
#include "engine/render/CommandBuffer.h"

namespace Engine {

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    if (target == _target) return;
    _target = std::move(target);
    _stateChanged = true;
}

void CommandBuffer::SetView(const Rect& view) {
    if (_view && _view->min == view.min && _view->max == view.max) return;
    _view = view;
    _stateChanged = true;
}

void CommandBuffer::DrawMesh(const Mesh& mesh, const Matrix& transform, const std::shared_ptr<Material>& material) {
    // A stray vertex would shift every triangle after it in the batch.
    const std::size_t count = mesh.vertices.size() / 3 * 3;
    if (count == 0) return;
    // The flag is set whenever there are no batches, so it must be tested first: back() on an
    // empty list is undefined.
    if (_stateChanged || _batches.back().material != material) {
        _batches.push_back({_target, _view, material, _vertices.size(), 0});
        _stateChanged = false;
    }
    for (const Vertex& vertex : std::span(mesh.vertices).first(count)) {
        _vertices.emplace_back(vertex).position = TransformPoint(transform, vertex.position);
    }
    _batches.back().count += count;
}

void CommandBuffer::Clear() {
    // Clearing keeps both vectors' capacity for the next recording.
    _batches.clear();
    _vertices.clear();
    _target.reset();
    _view.reset();
    _stateChanged = true;
}

}  // namespace Engine
