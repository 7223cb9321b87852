/*
 * Lends out quads and takes them back by frame number. GetMesh moves one from the free list to the
 * fetched list, and RelaseMeshes moves it back once its frame has passed. A returned quad still
 * has its old size, colour and coordinates, so GetMesh sets them all anew.
 */
#include "painting/Drawing/PaintingMeshPool.h"

#include "painting/Drawing/PaintingCanvasController.h"
#include "painting/Utils/PaintingMeshUtil.h"

namespace Kelvara::Games::Painting {

using namespace Utils::PaintingMeshUtil;

void PaintingMeshPool::FillInitialPool() {
    // Topping up, so that the pool does not grow with every visit to a page.
    while (_meshPool.size() < _initPoolSize) Grow();
}

const Mesh& PaintingMeshPool::GetMesh(const Tools::PaintingBrushContext& brushLineContext,
                                      const Tools::PaintingPoint& point, Vec2 firstPointUv) {
    if (_meshPool.empty()) Grow();
    Mesh& mesh = *_meshPool.back();
    _meshPool.pop_back();
    _fetchedMeshesByFrameId.push_back({App().FrameNumber(), &mesh});

    const PaintingCanvasController& canvas = brushLineContext.Canvas;
    // A size of 10 at scale 0.1 gives 1, which a MinSize of 2 raises to 2.
    const Vec2 size = glm::max(brushLineContext.Brush().MinSize, point.Size * point.Scale);
    ChangeMeshSize(mesh, size);
    ChangeMeshColor(mesh, point.PointColor.GetColor());
    UpdateMeshUV2(mesh, size, point.offsetPosition(), point.Rotation, Vec2(canvas.renderWidth(), canvas.renderHeight()),
                  canvas.Area().Centre());
    UpdateMeshUV3(mesh, firstPointUv);
    return mesh;
}

void PaintingMeshPool::RelaseMeshes() {
    const std::uint64_t now = App().FrameNumber();
    auto next = _fetchedMeshesByFrameId.begin();
    // Entries are in frame order, so the first one that is too young ends the search. A mesh
    // fetched in frame 7 stays out during 7 and returns in 8.
    for (; next != _fetchedMeshesByFrameId.end() && now - next->frame >= _meshFrameLifeTime; ++next) {
        _meshPool.push_back(next->mesh);
    }
    _fetchedMeshesByFrameId.erase(_fetchedMeshesByFrameId.begin(), next);
}

void PaintingMeshPool::Grow() {
    // A deque does not move its elements when it grows at the end, so the pointers in both lists
    // stay valid.
    _meshPool.push_back(&_meshes.emplace_back(CreatePlaneMesh({1, 1})));
}

}  // namespace Kelvara::Games::Painting
