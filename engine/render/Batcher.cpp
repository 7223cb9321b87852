/*
 * Turns sorted renderers into a vertex array and the batches that index it. Each renderer draws
 * back into this object, which stores its triangles as pieces under the tint and state set just
 * before. Once all are collected, pieces that later ones hide are dropped, the rest are assigned
 * to batches, and their vertices are copied batch by batch. That order matters: a hidden piece
 * that was already placed could keep others from sharing a batch.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/TextureStorage.h"

namespace Engine {

namespace {

/// Anything fainter rounds to nothing on the screen.
constexpr float FaintestAlpha = 0.5f / 255;
/// How many later batches triangles may go back past to join an earlier one.
constexpr std::size_t FarthestBack = 48;

/// The sharper of the two mipmaps nearest to the size at which the triangles are shown. Where they are stretched
/// unevenly, as a nine-slice is, the largest decides.
int MipmapFor(std::span<const Vertex> vertices, Vec2 textureSize, Vec2 pixelSize) {
    // A texture shown at a third of its size gives 3 texels per pixel; ilogb(3.006) is 1, the
    // half-size mipmap. If no triangle has any area, the result stays 0.
    float largestArea = 0, texelsPerPixel = 1;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
        const glm::mat2 onScreen((b.position - a.position) / pixelSize, (c.position - a.position) / pixelSize);
        const float area = std::abs(glm::determinant(onScreen));
        // This also skips triangles without area, whose matrix has no inverse.
        if (area <= largestArea) continue;
        largestArea = area;
        const glm::mat2 inTexture((b.uv - a.uv) * textureSize, (c.uv - a.uv) * textureSize);
        // Its columns say how far the texture moves for one pixel across and one pixel up.
        const glm::mat2 rates = inTexture * glm::inverse(onScreen);
        texelsPerPixel = std::max(glm::length(rates[0]), glm::length(rates[1]));
    }
    // Rounding errors must not make a picture at exactly half its size flicker between two.
    return std::ilogb(std::max(1.f, texelsPerPixel * 1.002f));
}

/// Whether the triangles are one opaque rectangle that fills their box.
bool Covers(const DrawState& state, std::span<const Vertex> vertices, const Rect& box) {
    if (!state.isFullStrength || state.material || state.mask || state.isClipped || vertices.size() != 6) return false;
    if (state.texture && !state.texture->GetStorage().WillBeOpaque()) return false;
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return false;
    // Corners count 0 to 3 from the bottom left, along the bottom first. Two triangles fill the box when each has three
    // corners, and those that they leave out are opposite.
    int leftOut[2] = {};
    for (int triangle = 0; triangle < 2; ++triangle) {
        unsigned corners = 0;
        for (const Vertex& vertex : vertices.subspan(std::size_t(triangle) * 3, 3)) {
            const Vec2 point = vertex.position;
            const bool isLeft = point.x == box.min.x, isBottom = point.y == box.min.y;
            // Exact comparison works because the box was made from these same positions.
            if (!(isLeft || point.x == box.max.x) || !(isBottom || point.y == box.max.y)) return false;
            corners |= 1u << ((isLeft ? 0 : 1) + (isBottom ? 0 : 2));
        }
        if (std::popcount(corners) != 3) return false;
        // Corners 0, 1 and 2 give the bits 0111, so 3 is left out. Only the opposite pairs 0 and
        // 3, and 1 and 2, add up to 3.
        leftOut[triangle] = std::countr_zero(~corners & 15u);
    }
    return leftOut[0] + leftOut[1] == 3;
}

}  // namespace

void Batcher::Build(const DrawOrder& order, const Rect& view, Vec2 pixelSize) {
    _pixelSize = pixelSize;
    _pieces.clear();
    _batches.clear();
    _lastRuns.clear();
    _runs.clear();
    _added.clear();
    _shapes.clear();
    // Batches point at the shapes, which therefore must not move.
    const auto namesMask = [](const DrawOrder::Item& item) { return bool(item.renderer->_mask); };
    // Room for one shape per item that names a mask is enough, as `ShapeOf` adds at most one for
    // each.
    _shapes.reserve(order.Masks().size() + std::ranges::count_if(order.Items(), namesMask));
    for (const auto& above : order.Masks()) _shapes.emplace_back(above.mask, MaskShape(*above.mask, above.world));

    for (const DrawOrder::Item& item : order.Items()) {
        Renderer& renderer = *item.renderer;
        _tint = renderer._color.WithAlpha(renderer._color.a * item.inherited.alpha);
        if (_tint.a < FaintestAlpha || glm::determinant(item.inherited.world) == 0) continue;
        // Starting afresh for each renderer keeps one's masks and clipping from reaching the next.
        _state = {.material = renderer._material.get(), .clipMin = view.min, .clipMax = view.max};
        if (ApplyMasks(order, item)) renderer.Draw(*this, item.inherited.world);
    }
    Cull();
    for (Piece& piece : _pieces) {
        if (!piece.isHidden) Place(piece);
    }
    Gather();
}

void Batcher::Cull() {
    _covered.clear();
    // Goes from the last piece to the first, since only what is drawn later can hide a piece. One
    // cover must hide it alone; two that do so together are not noticed.
    for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
        // What of it can show, within its clipping.
        const DrawState& state = piece->state;
        const Rect box{glm::max(piece->box.min, state.clipMin), glm::min(piece->box.max, state.clipMax)};
        piece->isHidden = std::ranges::any_of(_covered, [&](const Rect& cover) {
            return cover.min.x <= box.min.x && cover.min.y <= box.min.y && box.max.x <= cover.max.x &&
                   box.max.y <= cover.max.y;
        });
        // A hidden piece need not be added, as the cover that hides it reaches at least as far.
        if (!piece->isHidden && piece->covers) _covered.push_back(box);
    }
}

void Batcher::Place(Piece& piece) {
    const std::size_t batch = piece.batch = BatchFor(piece.state, piece.box);
    _batches[batch].count += piece.count;
    // A run grows only while its batch was the last one used and the vertices follow on directly.
    // Pieces at 0 and 6 of 6 vertices each become one run of 12; were the piece at 6 hidden, one
    // at 12 would start a new run.
    if (!_runs.empty() && _lastRuns[batch] == _runs.size() - 1 &&
        _runs.back().first + _runs.back().count == piece.first) {
        Run& run = _runs.back();
        run.count += piece.count;
        run.box = {glm::min(run.box.min, piece.box.min), glm::max(run.box.max, piece.box.max)};
    } else {
        _runs.push_back({batch, piece.first, piece.count, piece.box, _lastRuns[batch]});
        _lastRuns[batch] = _runs.size() - 1;
    }
}

std::size_t Batcher::BatchFor(const DrawState& state, const Rect& box) {
    // Triangles that overlap nothing drawn since an earlier batch of the same state look the same drawn with it.
    const auto overlaps = [&](std::size_t batch) {
        for (std::size_t run = _lastRuns[batch]; run != NoRun; run = _runs[run].previous) {
            if (_runs[run].box.Intersects(box)) return true;
        }
        return false;
    };
    const std::size_t stop = _batches.size() > FarthestBack ? _batches.size() - FarthestBack : 0;
    // The state is compared before the overlap, because triangles appended to a batch still draw
    // over those already in it. Passing a batch that overlaps them would put them underneath it,
    // so the search ends there.
    for (std::size_t i = _batches.size(); i-- > stop;) {
        if (_batches[i].state == state) return i;
        if (overlaps(i)) break;
    }
    constexpr float far = std::numeric_limits<float>::max();
    // The inside-out box takes on the bounds of the first run that `Gather` merges into it.
    _batches.push_back({state, 0, 0, {Vec2(far), Vec2(-far)}});
    _lastRuns.push_back(NoRun);
    return _batches.size() - 1;
}

void Batcher::Gather() {
    // Counts of 6, 12 and 6 give starts of 0, 6 and 18.
    for (std::size_t i = 0, first = 0; i < _batches.size(); first += _batches[i++].count) _batches[i].first = first;
    // Hidden pieces are still counted here, so the end of the array may belong to no batch.
    _vertices.resize(_added.size());
    _filled.assign(_batches.size(), 0);
    // Runs are in drawing order, which therefore holds within each batch too.
    for (const Run& run : _runs) {
        const auto from = _added.begin() + std::ptrdiff_t(run.first);
        std::copy(from, from + std::ptrdiff_t(run.count),
                  _vertices.begin() + std::ptrdiff_t(_batches[run.batch].first + _filled[run.batch]));
        _filled[run.batch] += run.count;
        Rect& box = _batches[run.batch].box;
        box = {glm::min(box.min, run.box.min), glm::max(box.max, run.box.max)};
    }
}

bool Batcher::ApplyMasks(const DrawOrder& order, const DrawOrder::Item& item) {
    const Renderer& renderer = *item.renderer;
    const int nearest = item.inherited.mask;
    const MaskShape* shape = nullptr;
    // A named mask takes the place of the nearest one above, even when it is inactive and so gives
    // no shape.
    if (const SpriteMask* named = renderer._mask.Get()) {
        if (named->IsActiveAndEnabled()) shape = &ShapeOf(*named);
    } else if (nearest != DrawOrder::NoMask) {
        // The index fits because `Build` puts the shapes of `order.Masks()` first, in the same
        // order.
        shape = &_shapes[nearest].second;
    }

    // Only one mask gives its shape. The others above still clip to their boxes, as a scroll view's window must.
    for (int i = nearest; i != DrawOrder::NoMask; i = order.Masks()[i].outer) {
        // The chosen shape is left out here, since a renderer that shows outside it must not be
        // clipped to its box.
        if (&_shapes[i].second != shape) ClipTo(_shapes[i].second);
    }
    if (shape && !renderer._outsideMask) {
        if (shape->isEmpty) return false;
        ClipTo(*shape);
        // For a box the clipping is enough, and the state needs no mask.
        if (!shape->isBox) _state.mask = shape;
    } else if (shape && !shape->isEmpty) {
        // Even a box needs the mask here, as clipping cannot cut a hole. Outside an empty shape
        // everything shows, so nothing is set.
        _state.mask = shape;
        _state.outsideMask = true;
    }
    return _state.clipMin.x < _state.clipMax.x && _state.clipMin.y < _state.clipMax.y;
}

const MaskShape& Batcher::ShapeOf(const SpriteMask& mask) {
    const auto found = std::ranges::find(_shapes, &mask, &decltype(_shapes)::value_type::first);
    if (found != _shapes.end()) return found->second;
    return _shapes.emplace_back(&mask, MaskShape(mask, mask.GetObject().WorldMatrix())).second;
}

void Batcher::ClipTo(const MaskShape& shape) {
    const Rect box = shape.isBox ? shape.box : shape.box.Grown(_pixelSize);
    _state.isClipped = true;
    // Clipping only ever narrows, so the order in which masks are applied does not matter.
    _state.clipMin = glm::max(_state.clipMin, box.min);
    _state.clipMax = glm::min(_state.clipMax, box.max);
}

void Batcher::AddTriangles(std::span<const Vertex> vertices, const Matrix& transform, const Texture* texture) {
    // Vertices that do not make a whole triangle are dropped: of 8, 6 are used.
    const std::size_t first = _added.size(), count = vertices.size() / 3 * 3;
    constexpr float far = std::numeric_limits<float>::max();
    Rect box{Vec2(far), Vec2(-far)};
    float strongestAlpha = 0, faintestAlpha = 1;
    for (const Vertex& given : vertices.first(count)) {
        Vertex& vertex = _added.emplace_back(given);
        vertex.position = TransformPoint(transform, given.position);
        vertex.color = given.color * _tint;
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
        strongestAlpha = std::max(strongestAlpha, vertex.color.a);
        faintestAlpha = std::min(faintestAlpha, vertex.color.a);
    }
    if (strongestAlpha < FaintestAlpha || !box.Intersects({_state.clipMin, _state.clipMax})) {
        // Takes the vertices back out, so that no piece stands for them. An empty call ends here
        // too, its strongest alpha still being 0.
        _added.resize(first);
        return;
    }

    // These fields are set anew by each call, while the material, masks and clipping stay as
    // `Build` left them for the renderer. `Covers` reads the state, so it has to come last.
    _state.texture = texture;
    _state.mipmap = texture ? MipmapFor(std::span(_added).subspan(first), texture->Size(), _pixelSize) : 0;
    _state.isFullStrength = faintestAlpha == 1;
    _pieces.push_back({_state, box, first, count, Covers(_state, std::span(_added).subspan(first), box)});
}

}  // namespace Engine
