#include "engine/render/ScreenFrame.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>

#include "engine/render/Device.h"
#include "engine/render/TextureStorage.h"

namespace Engine {

namespace {

/// Beyond so many boxes, drawing each costs more in draws than it saves in pixels.
constexpr std::size_t MostBoxes = 6;
/// Boxes nearer than this are drawn as one.
constexpr int NearBoxes = 16;
/// Past this share of the screen, all of it is drawn, once, rather than boxes that overlap it.
constexpr double MostOfScreen = 0.6;
/// How many frames a cut is weighed over before it may move.
constexpr int FramesPerWeighing = 30;
/// Copying a pixel of the backdrop costs about this share of drawing a blended one.
constexpr double CopyCost = 0.5;

/// A digest of everything that decides a draw's pixels.
class Digest final {
public:
    std::size_t Value() const { return _value; }

    void AddBytes(const void* bytes, std::size_t size) {
        Mix(std::hash<std::string_view>{}({static_cast<const char*>(bytes), size}));
    }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Add(const T& value) { AddBytes(&value, sizeof value); }
    void Add(std::string_view text) { AddBytes(text.data(), text.size()); }

    void AddTexture(const Texture* texture) {
        Add(texture);
        if (!texture) return;
        Add(texture->GetStorage().Stamp());
        Add(texture->_filter);
        Add(texture->_wrap);
    }

    void AddMaterial(const Material* material) {
        Add(material != nullptr);
        if (!material) return;
        Add(std::string_view(material->_shader));
        Add(material->_blend);
        for (const auto& [name, value] : material->Floats()) {
            Add(std::string_view(name));
            Add(value);
        }
        for (const auto& [name, value] : material->Colors()) {
            Add(std::string_view(name));
            Add(value);
        }
        for (const auto& [name, slot] : material->Textures()) {
            Add(std::string_view(name));
            AddTexture(slot.texture.get());
            Add(slot.scale);
            Add(slot.offset);
        }
    }

    void AddMask(const MaskShape* mask) {
        Add(mask != nullptr);
        if (!mask) return;
        AddTexture(mask->texture);
        Add(mask->toWorld);
        Add(mask->middle);
        Add(mask->rates);
        Add(mask->origin);
        Add(mask->box);
        Add(mask->isBox);
        Add(mask->isEmpty);
    }

private:
    void Mix(std::size_t part) { _value = (_value ^ part) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull; }

    std::size_t _value = 0xcbf29ce484222325ull;
};

Rect Around(std::span<const Vertex> vertices) {
    constexpr float far = std::numeric_limits<float>::max();
    Rect box{Vec2(far), Vec2(-far)};
    for (const Vertex& vertex : vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
}

/// Whether no two of the boxes share a pixel.
bool AreApart(std::span<const PixelBox> boxes) {
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            if (!boxes[a].Within(boxes[b]).IsEmpty()) return false;
        }
    }
    return true;
}

bool AreNear(const PixelBox& a, const PixelBox& b) {
    return a.min.x <= b.max.x + NearBoxes && b.min.x <= a.max.x + NearBoxes && a.min.y <= b.max.y + NearBoxes &&
           b.min.y <= a.max.y + NearBoxes;
}

}  // namespace

ScreenFrame::ScreenFrame() = default;

ScreenFrame::~ScreenFrame() = default;

void ScreenFrame::Begin(Vec2i screen) {
    _screen = screen;
    _steps.clear();
    _vertices.clear();
    _masks.clear();
    _marks.clear();
    _views.clear();
    _isRecording = true;
}

void ScreenFrame::Forget() {
    _hasLast = false;
    _isRecording = false;
}

void ScreenFrame::AddClear(Color color) {
    Digest digest;
    digest.Add(color);
    _marks.push_back({digest.Value(), Screen(), _steps.size()});
    _steps.push_back({.box = Screen(), .clear = color});
}

PixelBox ScreenFrame::BoxOf(const Rect& world, const Rect& view) const {
    const Vec2 scale = Vec2(_screen) / view.Size();
    // A pixel more all round, so that no rounding of the rasteriser's falls outside.
    const Vec2i min = Vec2i(glm::floor((world.min - view.min) * scale)) - 1;
    const Vec2i max = Vec2i(glm::ceil((world.max - view.min) * scale)) + 1;
    return PixelBox{min, max}.Within(Screen());
}

std::size_t ScreenFrame::DigestOf(const DrawState& state, std::span<const Vertex> vertices, const Rect& view) const {
    Digest digest;
    digest.AddMaterial(state.material);
    digest.AddTexture(state.texture);
    digest.Add(state.mipmap);
    digest.Add(state.isFullStrength);
    digest.AddMask(state.mask);
    digest.Add(state.outsideMask);
    digest.Add(state.isClipped);
    digest.Add(state.clipMin);
    digest.Add(state.clipMax);
    digest.Add(view);
    digest.Add(_screen);
    digest.AddBytes(vertices.data(), vertices.size_bytes());
    return digest.Value();
}

void ScreenFrame::AddScene(const Batcher& batcher, const Rect& view) {
    const std::size_t firstStep = _steps.size();
    _views.push_back(view);
    batcher.ForEachShown(
        [&](const DrawState& state, const Rect& box, std::span<const Vertex> vertices, std::size_t batch) {
            const Rect shown =
                state.isClipped ? Rect{glm::max(box.min, state.clipMin), glm::min(box.max, state.clipMax)} : box;
            _marks.push_back({DigestOf(state, vertices, view), BoxOf(shown, view), firstStep + batch});
        });

    const std::size_t offset = _vertices.size();
    _vertices.insert(_vertices.end(), batcher.Vertices().begin(), batcher.Vertices().end());
    for (const Batcher::Batch& batch : batcher.Batches()) {
        Step& step = _steps.emplace_back(Step{.state = batch.state,
                                              .view = view,
                                              .first = offset + batch.first,
                                              .count = batch.count,
                                              .box = BoxOf(batch.box, view)});
        if (!batch.state.mask) continue;
        const auto known = std::ranges::find_if(
            _masks, [&](const MaskShape& mask) { return std::memcmp(&mask, batch.state.mask, sizeof mask) == 0; });
        step.mask = int(known - _masks.begin());
        if (known == _masks.end()) _masks.push_back(*batch.state.mask);
        step.state.mask = nullptr;
    }
}

void ScreenFrame::AddCommands(const CommandBuffer& buffer, const CommandBuffer::Batch& batch, const Rect& view) {
    const auto vertices = std::span(buffer.Vertices()).subspan(batch.first, batch.count);
    const DrawState state{.material = batch.material.get()};
    const PixelBox box = BoxOf(Around(vertices), view);
    _marks.push_back({DigestOf(state, vertices, view), box, _steps.size()});
    _steps.push_back({.state = state,
                      .material = batch.material,
                      .view = view,
                      .first = _vertices.size(),
                      .count = batch.count,
                      .box = box});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

const std::vector<PixelBox>& ScreenFrame::FindChanges() {
    _isRecording = false;
    _changes.clear();
    _changedMarks.clear();
    const bool isFirst = !_hasLast || _screen != _lastScreen;
    const bool isBehind = std::exchange(_isScreenBehind, false);
    _hasViewMoved = !std::ranges::equal(_views, _lastViews,
                                        [](const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; });
    _lastViews.swap(_views);
    if (!isFirst) {
        Compare(_lastMarks, _marks, [this](const Mark& mark) {
            _changedMarks.push_back(mark);
            _changes.push_back(mark.box);
        });
        Join(_changes);
    }
    // All of it changes by itself in a pan, or where what moves covers most of the screen; after two such frames in a
    // row, more are expected.
    const bool changesAll = !isFirst && (_hasViewMoved || (_changes.size() == 1 && _changes[0] == Screen()));
    _isAllChanging = changesAll && (_hasViewMoved || _changedAllBefore);
    _changedAllBefore = changesAll;
    if (isFirst || isBehind || _hasViewMoved) {
        // All of it is drawn afresh, as at a change of scene or in a pan, which leaves the backdrop nothing to save.
        _changes.assign(1, Screen());
        _cut = 0;
        _backdropChanges.clear();
        _costs.clear();
        _framesWeighed = 0;
    } else if (!_changes.empty()) {
        WeighCuts();
    }

    // A cut that the steps no longer reach keeps nothing.
    if (_cut > _steps.size()) {
        _cut = 0;
        _backdropChanges.clear();
    }
    _lastBackdropMarks.swap(_backdropMarks);
    _backdropMarks.clear();
    for (const Mark& mark : _marks) {
        if (mark.step < _cut) _backdropMarks.push_back(mark);
    }
    // What the backdrop has yet to be given waits, if need be, for a frame that draws: a step can pass to the other
    // side of the cut without anything on the screen changing.
    if (_cut > 0 && !_isBackdropWhole) {
        Compare(_lastBackdropMarks, _backdropMarks, [this](const Mark& mark) { _backdropChanges.push_back(mark.box); });
        Join(_backdropChanges);
    }

    std::swap(_marks, _lastMarks);
    _lastScreen = _screen;
    _hasLast = true;
    return _changes;
}

template <class Changed>
void ScreenFrame::Compare(const std::vector<Mark>& last, const std::vector<Mark>& now, Changed changed) {
    // Frames mostly draw the same lists in the same order, so the two are walked together. Where they part, the
    // nearer of the next places where they meet again is taken, and what was passed over on either side has changed.
    constexpr std::size_t FarthestLook = 64;
    const auto report = [&](const Mark& mark) {
        if (!mark.box.IsEmpty()) changed(mark);
    };
    const auto find = [](const std::vector<Mark>& marks, std::size_t from, std::size_t digest) {
        const std::size_t end = std::min(marks.size(), from + FarthestLook);
        for (std::size_t i = from; i < end; ++i) {
            if (marks[i].digest == digest) return i;
        }
        return marks.size();
    };

    std::size_t i = 0, j = 0;
    while (i < last.size() && j < now.size()) {
        if (last[i].digest == now[j].digest) {
            // The digest holds the vertices, and so where they lie.
            ++i, ++j;
            continue;
        }
        const std::size_t inNow = find(now, j + 1, last[i].digest), inLast = find(last, i + 1, now[j].digest);
        if (inNow < now.size() && (inLast == last.size() || inNow - j <= inLast - i)) {
            while (j < inNow) report(now[j++]);
        } else if (inLast < last.size()) {
            while (i < inLast) report(last[i++]);
        } else {
            report(last[i++]);
            report(now[j++]);
        }
    }
    while (i < last.size()) report(last[i++]);
    while (j < now.size()) report(now[j++]);
}

void ScreenFrame::Join(std::vector<PixelBox>& boxes) const {
    // A list that moves mostly leaves the same box as it came to, and what covers most of the screen is drawn whole.
    std::int64_t total = 0;
    for (const PixelBox& box : boxes) total += box.Area();
    if (double(total) > 2 * MostOfScreen * double(Screen().Area())) return boxes.assign(1, Screen());
    const auto byCorner = [](const PixelBox& box) { return std::tuple(box.min.x, box.min.y, box.max.x, box.max.y); };
    std::ranges::sort(boxes, {}, byCorner);
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());
    // Boxes that touch or nearly touch become one, until none do.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size();) {
                if (!AreNear(boxes[a], boxes[b])) {
                    ++b;
                    continue;
                }
                boxes[a] = boxes[a].Joined(boxes[b]);
                boxes[b] = boxes.back();
                boxes.pop_back();
                joined = true;
            }
        }
    }
    // Then those whose joining adds the least, until there are few enough.
    while (boxes.size() > MostBoxes) {
        std::size_t bestA = 0, bestB = 1;
        std::int64_t leastAdded = INT64_MAX;
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const std::int64_t added = boxes[a].Joined(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
                if (added < leastAdded) leastAdded = added, bestA = a, bestB = b;
            }
        }
        boxes[bestA] = boxes[bestA].Joined(boxes[bestB]);
        boxes[bestB] = boxes.back();
        boxes.pop_back();
    }
    std::int64_t area = 0;
    for (const PixelBox& box : boxes) area += box.Area();
    if (double(area) > MostOfScreen * double(Screen().Area())) boxes.assign(1, Screen());
}

void ScreenFrame::WeighCuts() {
    // With the cut at c, a change to a step before it is drawn into the backdrop, through all the steps before c,
    // and every box that changed is copied from the backdrop and then drawn through the steps from c on. A step is
    // taken to cover the boxes of what it draws, which a batch of things far apart covers much less than its own.
    //
    // Batches join and part as what they hold moves, so the number of steps changes from frame to frame, mostly by a
    // few. A cut is weighed by its place all the same, and one past a frame's last step costs what the last does.
    const std::size_t steps = _steps.size();
    std::vector<double>& frame = _frameCosts;
    frame.assign(steps + 1, 0);
    std::vector<double>& below = _below;
    // The pixels of `box` that the steps before each cut draw.
    const auto sumBelow = [&](const PixelBox& box) {
        below.assign(steps + 1, 0);
        for (const Mark& mark : _marks) {
            if (mark.step < steps) below[mark.step + 1] += double(mark.box.Within(box).Area());
        }
        for (std::size_t s = 0; s < steps; ++s) below[s + 1] += below[s];
    };
    for (const PixelBox& box : _changes) {
        sumBelow(box);
        for (std::size_t cut = 0; cut <= steps; ++cut) {
            frame[cut] += below[steps] - below[cut] + (cut > 0 ? CopyCost * double(box.Area()) : 0);
        }
    }
    // The backdrop is drawn again in the joined boxes of the changes before the cut, which grow as the cut rises.
    std::vector<Mark>& lower = _lowerMarks;
    lower.assign(_changedMarks.begin(), _changedMarks.end());
    std::ranges::sort(lower, {}, &Mark::step);
    // The cuts from just above one step changed to just above the next share one set of boxes. A box that stays in
    // the set costs the same at each cut, so it is summed once, for all the cuts it is in, when it leaves the set.
    std::vector<PixelBox>& boxes = _lowerBoxes;
    std::vector<std::size_t>& since = _lowerSince;
    boxes.clear();
    since.clear();
    const auto addOver = [&](const PixelBox& box, std::size_t from, std::size_t to) {
        if (from >= to) return;
        sumBelow(box);
        for (std::size_t c = from; c < to; ++c) frame[c] += below[c];
    };
    std::size_t end = 0;
    for (std::size_t next = 0; next < lower.size() && lower[next].step < steps;) {
        const std::size_t step = lower[next].step, cut = step + 1;
        _earlierBoxes.assign(boxes.begin(), boxes.end());
        _earlierSince.assign(since.begin(), since.end());
        for (; next < lower.size() && lower[next].step == step; ++next) boxes.push_back(lower[next].box);
        Join(boxes);
        // Boxes that the join left as they were go on; the others leave the set at this cut.
        since.assign(boxes.size(), cut);
        for (std::size_t i = 0; i < _earlierBoxes.size(); ++i) {
            std::size_t kept = 0;
            while (kept < boxes.size() && (boxes[kept] != _earlierBoxes[i] || since[kept] != cut)) ++kept;
            if (kept < boxes.size()) {
                since[kept] = _earlierSince[i];
            } else {
                addOver(_earlierBoxes[i], _earlierSince[i], cut);
            }
        }
        end = next < lower.size() ? std::min(lower[next].step + 1, steps + 1) : steps + 1;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) addOver(boxes[i], since[i], end);
    // Cuts that earlier frames did not reach have cost what their last step did.
    if (_costs.size() < steps + 1) _costs.resize(steps + 1, _costs.empty() ? 0 : _costs.back());
    for (std::size_t cut = 0; cut < _costs.size(); ++cut) _costs[cut] += frame[std::min(cut, steps)];

    if (++_framesWeighed < FramesPerWeighing) return;
    std::size_t best = std::min(_cut, steps);
    for (std::size_t cut = 0; cut <= steps; ++cut) {
        if (_costs[cut] < _costs[best]) best = cut;
    }
    // A new cut draws the whole backdrop once, which the frames to come must more than repay.
    double rebuild = 0;
    for (std::size_t s = 0; s < best; ++s) rebuild += double(_steps[s].box.Area());
    if (best != _cut && _costs[best] + rebuild < _costs[std::min(_cut, _costs.size() - 1)]) {
        _cut = best;
        _isBackdropWhole = true;
        _backdropChanges.clear();
    }
    _costs.clear();
    _framesWeighed = 0;
}

void ScreenFrame::GatherPieces() {
    // By then the frame's marks are the last ones.
    _piecesFrom.assign(_steps.size() + 2, 0);
    for (const Mark& mark : _lastMarks) {
        if (mark.step < _steps.size()) ++_piecesFrom[mark.step + 2];
    }
    for (std::size_t s = 2; s < _piecesFrom.size(); ++s) _piecesFrom[s] += _piecesFrom[s - 1];
    _pieces.resize(_piecesFrom.back());
    for (const Mark& mark : _lastMarks) {
        if (mark.step < _steps.size()) _pieces[_piecesFrom[mark.step + 1]++] = mark.box;
    }
    _piecesFrom.pop_back();
}

bool ScreenFrame::Touches(std::size_t step, const PixelBox& box) const {
    if (_steps[step].box.Within(box).IsEmpty()) return false;
    for (std::size_t piece = _piecesFrom[step]; piece < _piecesFrom[step + 1]; ++piece) {
        if (!_pieces[piece].Within(box).IsEmpty()) return true;
    }
    return false;
}

void ScreenFrame::MakeBackdrop() {
    _backdrop = std::make_unique<RenderTexture>(_screen);
    // Drawn whole before it is copied, so it need not be cleared.
    _backdrop->GetStorage()._fill.reset();
    _backdrop->GetStorage()._isUnset = true;
    _isBackdropWhole = true;
}

void ScreenFrame::PrepareBackdrop(Graphics::Device& device) {
    if (_screen.x <= 0 || _screen.y <= 0 || (_backdrop && _backdrop->Size() == _screen)) return;
    MakeBackdrop();
    device.SetTarget(_backdrop.get(), {});
}

void ScreenFrame::DrawChanges(Graphics::Device& device) {
    if (_changes.empty() || _steps.empty()) return;
    GatherPieces();
    device.SetVertices(_vertices);
    if (_cut == 0) return DrawSteps(device, nullptr, _changes, 0, _steps.size());

    if (!_backdrop || _backdrop->Size() != _screen) MakeBackdrop();
    const PixelBox whole = Screen();
    DrawSteps(device, _backdrop.get(), _isBackdropWhole ? std::span(&whole, 1) : std::span(_backdropChanges), 0, _cut);
    _isBackdropWhole = false;
    _backdropChanges.clear();
    DrawSteps(device, nullptr, _changes, _cut, _steps.size(), _backdrop.get());
}

void ScreenFrame::Draw(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes) {
    if (boxes.empty() || _steps.empty()) return;
    GatherPieces();
    device.SetVertices(_vertices);
    DrawSteps(device, target, boxes, 0, _steps.size());
}

void ScreenFrame::DrawSteps(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes,
                            std::size_t from, std::size_t to, const RenderTexture* below) {
    if (boxes.empty() || from >= to) return;
    // Boxes that overlap are drawn one after another, each afresh.
    if (!AreApart(boxes)) {
        for (const PixelBox& box : boxes) DrawApart(device, target, std::span(&box, 1), from, to, below);
        return;
    }
    DrawApart(device, target, boxes, from, to, below);
}

void ScreenFrame::DrawApart(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes,
                            std::size_t from, std::size_t to, const RenderTexture* below) {
    const Rect* view = &_steps[from].view;
    device.SetTarget(target, *view);
    if (below) device.Copy(*below, boxes);
    // A step at a time, in every box that it reaches, so that what a step sets is set once for all of them.
    for (std::size_t i = from; i < to; ++i) {
        Step& step = _steps[i];
        step.state.mask = step.mask < 0 ? nullptr : &_masks[std::size_t(step.mask)];
        for (const PixelBox& box : boxes) {
            if (!Touches(i, box)) continue;
            if (view->min != step.view.min || view->max != step.view.max) {
                view = &step.view;
                device.SetTarget(target, *view);
            }
            device.SetBounds(box == Screen() ? std::nullopt : std::optional(box));
            if (step.clear) {
                device.Clear(*step.clear);
            } else {
                device.Draw(step.state, step.first, step.count);
            }
        }
    }
    device.SetBounds(std::nullopt);
}

}  // namespace Engine
