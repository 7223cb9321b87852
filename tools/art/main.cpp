// Turns one SVG into sprites: a PNG and a ".sprite" record for the whole drawing, or for each of its layers.
// A colouring page gives the three sprites "outline", "mask" and "regions", and a drawing that asks for one with
// data-small-size="WIDTH HEIGHT" also gives "small", a copy at that size.
// The build runs it; see cmake/Art.cmake.

#include <fmt/core.h>

#include "tools/art/Cache.h"
#include "tools/art/Drawing.h"
#include "tools/art/Files.h"
#include "tools/art/Page.h"
#include "tools/art/Silhouette.h"

namespace Art {
namespace {

/// Clear pixels left around a trimmed layer, so that its smaller mipmaps still fade out before their edge.
constexpr int TrimMargin = 4;
/// Soft shadows and glows are no part of a collider.
constexpr int FaintestOutlined = 24;

std::string ToJson(Vec2 point) {
    return fmt::format("[{}, {}]", point.x, point.y);
}

std::string BoxToJson(const Drawing& drawing, Vec2i min, Vec2i max) {
    return fmt::format(R"({{"min": {}, "max": {}}})", ToJson(drawing.ToUnits({min.x, max.y})),
                       ToJson(drawing.ToUnits({max.x, min.y})));
}

Engine::Bitmap Decode(const std::string& png, Vec2i size) {
    auto picture = Engine::Bitmap::Decode(png);
    if (!picture || picture->Size() != size) throw std::runtime_error("the raster is not as asked for");
    return std::move(*picture);
}

std::string Encode(const Engine::Bitmap& picture) {
    std::string png = picture.EncodePng(Engine::Bitmap::Effort::Smallest);
    if (png.empty()) throw std::runtime_error("a picture could not be encoded");
    return png;
}

/// The record of a sprite whose texture, of `size`, covers `picture` from `min` to `max`.
std::string Describe(const Drawing& drawing, const Engine::Bitmap& picture, Vec2i min, Vec2i max, Vec2i size) {
    const Silhouette solid(picture, FaintestOutlined);
    std::string outline;
    for (const Vec2i corner : (solid.IsEmpty() ? Silhouette(picture, 1) : solid).Outline()) {
        outline += (outline.empty() ? "" : ", ") + ToJson(drawing.ToUnits(corner));
    }
    return fmt::format(R"({{"size": {}, "pixelsPerUnit": {}, "bounds": {}, "quad": {}, )"
                       R"("borderBottomLeft": {}, "borderTopRight": {}, "outline": [{}]}})",
                       ToJson(size), drawing._pixelsPerUnit, BoxToJson(drawing, {0, 0}, picture.Size()),
                       BoxToJson(drawing, min, max), ToJson(drawing._borderBottomLeft), ToJson(drawing._borderTopRight),
                       outline);
}

/// Gives back the decoded picture.
Engine::Bitmap MakeSprite(const Drawing& drawing, const std::string& layer, std::string png, Outputs& outputs) {
    Engine::Bitmap picture = Decode(png, drawing._rasterSize);
    Vec2i min{0, 0}, max = picture.Size();
    if (!layer.empty()) {
        const Silhouette visible(picture, 1);
        min = visible.IsEmpty() ? min : glm::max(visible.Min() - TrimMargin, min);
        max = visible.IsEmpty() ? Vec2i(1, 1) : glm::min(visible.Max() + TrimMargin, max);
        if (max - min != picture.Size()) png = Encode(picture.Cropped(min, max - min));
    }

    const std::string name = layer.empty() ? "" : "/" + layer;
    outputs[name + ".png"] = std::move(png);
    outputs[name + ".sprite"] = Describe(drawing, picture, min, max, max - min);
    return picture;
}

Outputs MakeSprites(const Drawing& drawing, const std::string& rasteriser, const std::string& scratch) {
    Outputs outputs;
    for (const std::string& layer : drawing._layers) {
        MakeSprite(drawing, layer, drawing.Rasterise(layer, rasteriser, scratch), outputs);
    }
    if (!drawing._layers.empty()) return outputs;

    const Engine::Bitmap whole = MakeSprite(drawing, "", drawing.Rasterise("", rasteriser, scratch), outputs);
    // The small copy, "ADDRESS/small", is drawn afresh at its size, and lays out as the whole does.
    if (const auto small = drawing._smallSize) {
        std::string png = drawing.Rasterise("", rasteriser, scratch, *small);
        Decode(png, *small);
        outputs["/small.png"] = std::move(png);
        outputs["/small.sprite"] = Describe(drawing, whole, {0, 0}, whole.Size(), *small);
    }
    return outputs;
}

/// Nothing is trimmed: shaders lay these textures over the whole canvas.
Outputs MakePage(const Drawing& drawing, const std::string& rasteriser, const std::string& scratch) {
    const Page page(Decode(drawing.Rasterise("", rasteriser, scratch), drawing._rasterSize));
    const Vec2i whole = drawing._rasterSize;
    Outputs outputs;
    const auto add = [&](const std::string& name, const Engine::Bitmap& picture, Vec2i size) {
        outputs[name + ".png"] = Encode(picture.Resized(size));
        outputs[name + ".sprite"] = Describe(drawing, picture, {0, 0}, whole, size);
    };
    add("/outline", page._outline, whole);
    add("/regions", page._regions, whole);
    // The edge of the paper has no fine detail.
    add("/mask", page._mask, whole / 4);
    return outputs;
}

/// Replaces the files that `list` names with `outputs`, so that a layer that was removed leaves no sprite behind.
void Publish(const Outputs& outputs, const std::string& stem, const std::string& list) {
    std::istringstream earlier(ReadAll(list));
    for (std::string name; std::getline(earlier, name);) std::filesystem::remove(stem + name);

    std::string names;
    for (const auto& [name, bytes] : outputs) {
        WriteAll(stem + name, bytes);
        names += name + '\n';
    }
    WriteAll(list, names);
}

}  // namespace
}  // namespace Art

int main(int count, char** arguments) {
    if (count != 6) {
        fmt::print(stderr, "Usage: tintlings-art SVG OUTPUT-STEM OUTPUT-LIST RSVG-CONVERT TOOL-VERSION\n");
        return 2;
    }
    const std::string source = arguments[1], stem = arguments[2], list = arguments[3];
    const std::string rasteriser = arguments[4], version = arguments[5];
    try {
        const std::string svg = Art::ReadAll(source);
        const bool isPage = std::filesystem::path(source).parent_path().filename() == "pages";
        const Art::Cache cache(version + (isPage ? "page" : "") + svg);
        auto outputs = cache.Find();
        if (!outputs) {
            outputs = (isPage ? Art::MakePage : Art::MakeSprites)(Art::Drawing(svg), rasteriser, list);
            cache.Keep(*outputs);
        }
        Art::Publish(*outputs, stem, list);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", source, error.what());
        return 1;
    }
}
