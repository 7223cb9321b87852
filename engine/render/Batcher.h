#pragma once

#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/DrawState.h"

namespace Engine {

/// Turns sorted renderers into world-space triangles in as few draws as it can, leaving out what would not show.
class Batcher final : private DrawList {
public:
    struct Batch {
        DrawState state;
        std::size_t first = 0;
        std::size_t count = 0;
        /// Around all of its triangles, in the world.
        Rect box;
    };

    /// `pixelSize` is a screen pixel's, in the world.
    void Build(const DrawOrder& order, const Rect& view, Vec2 pixelSize);
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// Calls `visit(state, box, vertices, batch)` for the triangles of each call to `AddTriangles` that show, in the
    /// order that they were added, with the index of the batch that draws them. The state's mask lasts until the next
    /// build.
    template <class Visit>
    void ForEachShown(Visit&& visit) const {
        for (const Piece& piece : _pieces) {
            if (piece.isHidden) continue;
            visit(piece.state, piece.box, std::span(_added).subspan(piece.first, piece.count), piece.batch);
        }
    }

private:
    void AddTriangles(std::span<const Vertex> vertices, const Matrix& transform, const Texture* texture) override;
    /// Sets the state for a renderer's masks; false when they leave nothing of it.
    bool ApplyMasks(const DrawOrder& order, const DrawOrder::Item& item);
    const MaskShape& ShapeOf(const SpriteMask& mask);
    void ClipTo(const MaskShape& shape);

    /// Where a batch can take more triangles: they may go back past later batches that do not overlap them.
    std::size_t BatchFor(const DrawState& state, const Rect& box);
    /// Puts each batch's triangles together, in the order of the batches.
    void Gather();

    /// The triangles of one call to `AddTriangles`, in `_added`.
    struct Piece {
        DrawState state;
        Rect box;
        std::size_t first = 0, count = 0;
        /// An opaque rectangle over all of its box.
        bool covers = false;
        bool isHidden = false;
        std::size_t batch = 0;
    };

    /// Leaves out the pieces that later ones hide entirely.
    void Cull();
    /// Puts a piece in a batch.
    void Place(Piece& piece);

    static constexpr std::size_t NoRun = -1;
    /// Triangles that went into one batch together, in `_added`.
    struct Run {
        std::size_t batch = 0, first = 0, count = 0;
        Rect box;
        /// The batch's run before this one.
        std::size_t previous = NoRun;
    };

    std::vector<Piece> _pieces;
    /// What the pieces that `Cull` has passed cover.
    std::vector<Rect> _covered;
    std::vector<Batch> _batches;
    /// Of each batch.
    std::vector<std::size_t> _lastRuns;
    std::vector<Run> _runs;
    std::vector<Vertex> _added, _vertices;
    /// How much of each batch `Gather` has filled.
    std::vector<std::size_t> _filled;
    /// Those of `DrawOrder::Masks` first, then of the masks that renderers name.
    std::vector<std::pair<const SpriteMask*, MaskShape>> _shapes;
    Vec2 _pixelSize{0, 0};

    // Of the renderer that is drawing.
    DrawState _state;
    Color _tint;
};

}  // namespace Engine
