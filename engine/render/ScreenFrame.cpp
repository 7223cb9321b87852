#include "engine/render/ScreenFrame.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

bool AreNear(const PixelBox& a, const PixelBox& b) {
    return a.min.x <= b.max.x + NearBoxes && b.min.x <= a.max.x + NearBoxes && a.min.y <= b.max.y + NearBoxes &&
           b.min.y <= a.max.y + NearBoxes;
}

}  // namespace

void ScreenFrame::Begin(Vec2i screen) {
    _screen = screen;
    _steps.clear();
    _vertices.clear();
    _masks.clear();
    _marks.clear();
    _isRecording = true;
}

void ScreenFrame::Forget() {
    _hasLast = false;
    _changedShare = 0;
    _isRecording = false;
}

void ScreenFrame::AddClear(Color color) {
    _steps.push_back({.box = Screen(), .clear = color});
    Digest digest;
    digest.Add(color);
    _marks.push_back({digest.Value(), Screen()});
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
    batcher.ForEachShown([&](const DrawState& state, const Rect& box, std::span<const Vertex> vertices) {
        const Rect shown =
            state.isClipped ? Rect{glm::max(box.min, state.clipMin), glm::min(box.max, state.clipMax)} : box;
        _marks.push_back({DigestOf(state, vertices, view), BoxOf(shown, view)});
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
    _marks.push_back({DigestOf(state, vertices, view), box});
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
    if (!_hasLast || _screen != _lastScreen) {
        _changes.push_back(Screen());
    } else {
        CompareMarks();
        JoinChanges();
    }
    std::int64_t area = 0;
    for (const PixelBox& box : _changes) area += box.Area();
    _changedShare = float(double(area) / double(std::max<std::int64_t>(Screen().Area(), 1)));
    std::swap(_marks, _lastMarks);
    _lastScreen = _screen;
    _hasLast = true;
    return _changes;
}

void ScreenFrame::CompareMarks() {
    // Frames mostly draw the same lists in the same order, so the two are walked together. Where they part, the
    // nearer of the next places where they meet again is taken, and what was passed over on either side has changed.
    constexpr std::size_t FarthestLook = 64;
    const std::vector<Mark>&last = _lastMarks, &now = _marks;
    const auto changed = [this](const Mark& mark) {
        if (!mark.box.IsEmpty()) _changes.push_back(mark.box);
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
        if (last[i] == now[j]) {
            ++i, ++j;
            continue;
        }
        if (last[i].digest == now[j].digest) {
            // Drawn the same, but where it may touch differs, which it cannot without its vertices changing.
            changed(last[i++]);
            changed(now[j++]);
            continue;
        }
        const std::size_t inNow = find(now, j + 1, last[i].digest), inLast = find(last, i + 1, now[j].digest);
        if (inNow < now.size() && (inLast == last.size() || inNow - j <= inLast - i)) {
            while (j < inNow) changed(now[j++]);
        } else if (inLast < last.size()) {
            while (i < inLast) changed(last[i++]);
        } else {
            changed(last[i++]);
            changed(now[j++]);
        }
    }
    while (i < last.size()) changed(last[i++]);
    while (j < now.size()) changed(now[j++]);
}

void ScreenFrame::JoinChanges() {
    std::vector<PixelBox>& boxes = _changes;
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

void ScreenFrame::Draw(Graphics::Device& device, const RenderTexture* target, std::span<const PixelBox> boxes) {
    if (boxes.empty()) return;
    device.SetVertices(_vertices);
    for (const PixelBox& box : boxes) {
        const bool isWhole = box == Screen();
        device.SetBounds(isWhole ? std::nullopt : std::optional(box));
        const Rect* view = nullptr;
        for (Step& step : _steps) {
            if (step.box.Within(box).IsEmpty()) continue;
            if (!view || view->min != step.view.min || view->max != step.view.max) {
                view = &step.view;
                device.SetTarget(target, *view);
            }
            if (step.clear) {
                device.Clear(*step.clear);
                continue;
            }
            step.state.mask = step.mask < 0 ? nullptr : &_masks[std::size_t(step.mask)];
            device.Draw(step.state, step.first, step.count);
        }
    }
    device.SetBounds(std::nullopt);
}

}  // namespace Engine
