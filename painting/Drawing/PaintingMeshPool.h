#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/Mesh.h"
#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting {

/// The swatches' quads, handed out for a frame at a time: `App().Shared<PaintingMeshPool>()`.
class PaintingMeshPool final {
public:
    /// Makes sure that a first stroke finds meshes waiting.
    void FillInitialPool();
    /// A quad with the point's size, colour and place on the canvas. It is the caller's until a later frame.
    const Mesh& GetMesh(const Tools::PaintingBrushContext& brushLineContext, const Tools::PaintingPoint& point,
                        Vec2 firstPointUv);
    /// Takes back the meshes of earlier frames.
    void RelaseMeshes();

    std::size_t FreeCount() const { return _meshPool.size(); }

private:
    static constexpr std::size_t _initPoolSize = 100;
    static constexpr std::uint64_t _meshFrameLifeTime = 1;

    struct Fetched {
        std::uint64_t frame;
        Mesh* mesh;
    };

    void Grow();

    std::deque<Mesh> _meshes;
    std::vector<Mesh*> _meshPool;
    /// Oldest first; one flat list, so that a new frame allocates nothing.
    std::vector<Fetched> _fetchedMeshesByFrameId;
};

}  // namespace Kelvara::Games::Painting
