#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"

namespace Engine {

/// Whole pixels of the screen, counted from the bottom left: those from `min` up to but not including `max`.
struct PixelBox {
    Vec2i min{0, 0};
    Vec2i max{0, 0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    std::int64_t Area() const { return IsEmpty() ? 0 : std::int64_t(max.x - min.x) * (max.y - min.y); }
    PixelBox Joined(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    PixelBox Within(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const PixelBox&) const = default;
};

/// What a frame shows on the screen. The cameras record it as they render, and it is drawn once they all have, into a
/// picture that is kept from frame to frame. Each triangle list drawn leaves a mark: a digest of everything that
/// decides its pixels, and the box it may touch. Only where the marks differ from the last frame's is drawn again, so
/// that a frame in which nothing moved draws nothing.
///
/// A pixel outside every box of a change is touched by the same lists, in the same order, as in the last frame, and
/// so comes out the same. Pictures are told apart by `Texture::Storage::Stamp`, which changes with what they hold.
///
/// What moves mostly moves in front of what does not, so the first steps of a frame, up to a cut, are also kept in a
/// backdrop of their own, drawn again only where they change. A box that changed is then the backdrop's, with the
/// steps after the cut drawn over it. The cut is put where it has saved the most over the last frames.
class ScreenFrame final {
public:
    ScreenFrame();
    ~ScreenFrame();

    /// Starts recording a frame for a screen of that size.
    void Begin(Vec2i screen);
    bool IsRecording() const { return _isRecording; }
    /// Whether nothing at all, not even a clear, has been recorded since `Begin`.
    bool IsEmpty() const { return _steps.empty(); }
    /// Makes the next frame be drawn whole, as after a frame that was not drawn at all.
    void Forget();

    void AddClear(Color color);
    /// The batches of a camera that sees `view`.
    void AddScene(const Batcher& batcher, const Rect& view);
    /// One of a command buffer's batches that draws on the screen.
    void AddCommands(const CommandBuffer& buffer, const CommandBuffer::Batch& batch, const Rect& view);

    /// Ends recording, and gives the few boxes that hold every pixel that may differ from the last frame: none when
    /// nothing does, and the whole screen after `Forget`, a change of size, or when little would be left out.
    const std::vector<PixelBox>& FindChanges();
    /// Draws those boxes on the screen, over the backdrop where there is one.
    void DrawChanges(Graphics::Device& device);
    /// Once a frame has been shown, gives the backdrop its room, which would otherwise hold up the first frame that
    /// has a cut, in the midst of what moves.
    void PrepareBackdrop(Graphics::Device& device);
    /// Draws everything that was recorded within `boxes` into `target`, of the screen's size; null is the screen.
    void Draw(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes);

    /// The whole screen.
    PixelBox Screen() const { return {{0, 0}, _screen}; }
    /// What `FindChanges` last gave.
    const std::vector<PixelBox>& LastChanges() const { return _changes; }
    /// Whether a camera's view differed from the frame before, as in a pan.
    bool HasViewMoved() const { return _hasViewMoved; }
    /// Whether every pixel changes, and is likely to in the next frame too: in a pan, or after two frames in a row in
    /// which most of the screen did.
    bool IsAllChanging() const { return _isAllChanging; }
    /// Says that the frame was drawn elsewhere than on the screen, which is then drawn whole in the next frame.
    void LeaveScreenBehind() { _isScreenBehind = true; }

private:
    struct Step {
        DrawState state;
        /// Into `_masks`: the state's mask, which the batcher keeps only until its next build.
        int mask = -1;
        /// Keeps a command buffer's material until the step is drawn.
        std::shared_ptr<Material> material;
        Rect view;
        std::size_t first = 0, count = 0;
        PixelBox box;
        /// A clear of the whole screen to this colour, in place of a draw.
        std::optional<Color> clear;
    };
    struct Mark {
        std::size_t digest = 0;
        PixelBox box;
        /// Of the step that draws it.
        std::size_t step = 0;
    };

    PixelBox BoxOf(const Rect& world, const Rect& view) const;
    std::size_t DigestOf(const DrawState& state, std::span<const Vertex> vertices, const Rect& view) const;
    /// Calls `changed` with each mark that the two frames do not share, in order.
    template <class Changed>
    static void Compare(const std::vector<Mark>& last, const std::vector<Mark>& now, Changed changed);
    /// Joins boxes into a few.
    void Join(std::vector<PixelBox>& boxes) const;
    /// Adds what each possible cut would have cost this frame, and now and then moves the cut to the cheapest.
    void WeighCuts();
    /// Gathers the boxes of what each step draws, from the marks of the frame that `FindChanges` ended.
    void GatherPieces();
    /// Whether the step draws anything within `box`: a batch of things far apart covers much less than its own box.
    bool Touches(std::size_t step, const PixelBox& box) const;
    void MakeBackdrop();
    /// Draws steps from `from` up to `to` in each box, over a copy of `below` there if it is given, from the vertices
    /// that were last set.
    void DrawSteps(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes,
                   std::size_t from, std::size_t to, const RenderTexture* below = nullptr);
    /// The same, in boxes that share no pixel.
    void DrawApart(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes,
                   std::size_t from, std::size_t to, const RenderTexture* below);

    std::vector<Step> _steps;
    std::vector<Vertex> _vertices;
    std::vector<MaskShape> _masks;
    std::vector<Mark> _marks, _lastMarks;
    std::vector<PixelBox> _changes;
    /// What each camera saw, in order.
    std::vector<Rect> _views, _lastViews;
    bool _hasViewMoved = false;
    bool _isAllChanging = false;
    bool _changedAllBefore = false;
    bool _isScreenBehind = false;
    /// The marks that this frame's changes left and made.
    std::vector<Mark> _changedMarks;
    Vec2i _screen{0, 0};
    Vec2i _lastScreen{0, 0};
    bool _isRecording = false;
    bool _hasLast = false;

    std::unique_ptr<RenderTexture> _backdrop;
    std::size_t _cut = 0;
    /// The marks of the steps before the cut, as the backdrop holds them.
    std::vector<Mark> _backdropMarks, _lastBackdropMarks;
    std::vector<PixelBox> _backdropChanges;
    bool _isBackdropWhole = false;
    /// What each cut would have cost, in pixels drawn, since the cut was last weighed.
    std::vector<double> _costs;
    /// Kept, so that a frame allocates nothing.
    std::vector<double> _below, _frameCosts;
    std::vector<Mark> _lowerMarks;
    /// The boxes of what each step draws, those of step s from `_piecesFrom[s]` up to `_piecesFrom[s + 1]`.
    std::vector<PixelBox> _pieces;
    std::vector<std::size_t> _piecesFrom;
    std::vector<PixelBox> _lowerBoxes, _earlierBoxes;
    std::vector<std::size_t> _lowerSince, _earlierSince;
    int _framesWeighed = 0;
};

}  // namespace Engine
