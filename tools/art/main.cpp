// Turns one SVG into sprites: a PNG and a ".sprite" record for the whole drawing, or one PNG that all its layers share
// and a record for each of them.
// A colouring page gives the three sprites "outline", "mask" and "regions", and a drawing that asks for one with
// data-small-size="WIDTH HEIGHT" also gives "small", a copy at that size.
// The build runs it; see cmake/Art.cmake.

#include <fmt/core.h>

#include <algorithm>

#include "tools/art/Cache.h"
#include "tools/art/Drawing.h"
#include "tools/art/Files.h"
#include "tools/art/Page.h"
#include "tools/art/Sheet.h"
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

/// A sprite's outline, in units, as JSON.
std::string OutlineOf(const Drawing& drawing, const Engine::Bitmap& picture) {
    const Silhouette solid(picture, FaintestOutlined);
    std::string outline;
    for (const Vec2i corner : (solid.IsEmpty() ? Silhouette(picture, 1) : solid).Outline()) {
        outline += (outline.empty() ? "" : ", ") + ToJson(drawing.ToUnits(corner));
    }
    return "[" + outline + "]";
}

/// The record of a sprite whose texture, of `size`, covers the drawing from `min` to `max`.
std::string Describe(const Drawing& drawing, Vec2i min, Vec2i max, Vec2i size, const std::string& outline) {
    return fmt::format(R"({{"size": {}, "pixelsPerUnit": {}, "bounds": {}, "quad": {}, )"
                       R"("borderBottomLeft": {}, "borderTopRight": {}, "outline": {}}})",
                       ToJson(size), drawing._pixelsPerUnit, BoxToJson(drawing, {0, 0}, drawing._rasterSize),
                       BoxToJson(drawing, min, max), ToJson(drawing._borderBottomLeft), ToJson(drawing._borderTopRight),
                       outline);
}

std::string Describe(const Drawing& drawing, const Engine::Bitmap& picture, Vec2i min, Vec2i max, Vec2i size) {
    return Describe(drawing, min, max, size, OutlineOf(drawing, picture));
}

/// Each layer is trimmed to what it shows, and has a picture of its own.
void MakeLayers(const Drawing& drawing, const std::string& rasteriser, const std::string& scratch, Outputs& outputs) {
    for (const std::string& name : drawing._layers) {
        const Engine::Bitmap whole = Decode(drawing.Rasterise(name, rasteriser, scratch), drawing._rasterSize);
        const Silhouette visible(whole, 1);
        const Vec2i min = visible.IsEmpty() ? Vec2i(0, 0) : glm::max(visible.Min() - TrimMargin, 0);
        const Vec2i max = visible.IsEmpty() ? Vec2i(1, 1) : glm::min(visible.Max() + TrimMargin, whole.Size());
        outputs["/" + name + ".png"] = Encode(whole.Cropped(min, max - min));
        outputs["/" + name + ".sprite"] = Describe(drawing, min, max, max - min, OutlineOf(drawing, whole));
    }
}

Outputs MakeSprites(const Drawing& drawing, const std::string& rasteriser, const std::string& scratch) {
    Outputs outputs;
    if (!drawing._layers.empty()) {
        MakeLayers(drawing, rasteriser, scratch, outputs);
        return outputs;
    }

    std::string png = drawing.Rasterise("", rasteriser, scratch);
    const Engine::Bitmap whole = Decode(png, drawing._rasterSize);
    outputs[".png"] = std::move(png);
    outputs[".sprite"] = Describe(drawing, whole, {0, 0}, whole.Size(), whole.Size());
    // The small copy, "ADDRESS/small", is drawn afresh at its size, and lays out as the whole does.
    if (const auto small = drawing._smallSize) {
        png = drawing.Rasterise("", rasteriser, scratch, *small);
        Decode(png, *small);
        outputs["/small.png"] = std::move(png);
        outputs["/small.sprite"] = Describe(drawing, whole, {0, 0}, whole.Size(), *small);
    }
    return outputs;
}

/// Puts the pictures that `outputs` names by `pngs` into one, "STEM.png", where `stemName` is the last part of the
/// stem, so that they can be drawn together. Each record then gives the sheet's size, its place in the sheet as "uv",
/// and the sheet's file, from the record's folder, as "sheet".
void Pack(Outputs& outputs, const std::vector<std::string>& pngs, const std::string& stemName) {
    std::vector<Engine::Bitmap> pictures;
    for (const std::string& png : pngs) {
        auto picture = Engine::Bitmap::Decode(outputs.at(png));
        if (!picture) throw std::runtime_error(png + " cannot be read");
        pictures.push_back(std::move(*picture));
        outputs.erase(png);
    }
    std::vector<const Engine::Bitmap*> packed;
    for (const Engine::Bitmap& picture : pictures) packed.push_back(&picture);
    const Sheet sheet(packed);
    const Vec2 size = sheet.Picture().Size();
    outputs[".png"] = Encode(sheet.Picture());

    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // Texture coordinates run up from the bottom left corner.
        const Vec2 corner = sheet.Corner(i), extent = pictures[i].Size();
        const Vec2 uvMin{corner.x / size.x, 1 - (corner.y + extent.y) / size.y};
        const Vec2 uvMax{(corner.x + extent.x) / size.x, 1 - corner.y / size.y};
        const std::string name = pngs[i].substr(0, pngs[i].size() - 4);
        std::string up;
        for (std::size_t depth = std::ranges::count(name, '/'); depth-- > 0;) up += "../";
        // The record begins with the size of its texture, which is now the sheet.
        std::string& record = outputs.at(name + ".sprite");
        record = fmt::format(R"({{"size": {}, "sheet": "{}{}.png", "uv": {{"min": {}, "max": {}}}, )", ToJson(size), up,
                             stemName, ToJson(uvMin), ToJson(uvMax)) +
                 record.substr(record.find("\"pixelsPerUnit\""));
    }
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

/// Whether the layers of a drawing in `folder` share a texture. A prop's views, and the doors, windows and icons of the
/// dressing room, show one or two at a time, in different places, and a shared texture would hold them all. What the
/// dressing room shows whole has an overlay.
bool SharesLayers(const std::string& folder, const Outputs& outputs) {
    if (folder == "dressing") return outputs.contains("/overlay.png");
    return folder != "props";
}

/// What one drawing gives, made afresh or found in the cache, with a picture for each sprite.
Outputs MakeDrawing(const std::string& source, const std::string& rasteriser, const std::string& version,
                    const std::string& scratch) {
    const std::string svg = ReadAll(source);
    const bool isPage = std::filesystem::path(source).parent_path().filename() == "pages";
    const Cache cache(version + (isPage ? "page" : "") + svg);
    if (auto outputs = cache.Find()) return *outputs;
    const Drawing drawing(svg);
    const Outputs outputs = isPage ? MakePage(drawing, rasteriser, scratch) : MakeSprites(drawing, rasteriser, scratch);
    cache.Keep(outputs);
    return outputs;
}

/// The pictures that go in a drawing's sheet: its layers', where they share one, or else none.
std::vector<std::string> Shared(const Outputs& outputs, const std::string& folder) {
    std::vector<std::string> pngs;
    if (!SharesLayers(folder, outputs) || outputs.contains(".png") || folder == "pages") return pngs;
    for (const auto& [name, bytes] : outputs) {
        if (name.ends_with(".png")) pngs.push_back(name);
    }
    return pngs;
}

/// All the drawings directly in one folder, whose pictures share one sheet, "FOLDER.png", beside it. A small copy
/// keeps its own.
Outputs MakeSheet(const std::vector<std::string>& sources, const std::string& stem, const std::string& rasteriser,
                  const std::string& version, const std::string& scratch) {
    Outputs outputs;
    std::vector<std::string> pngs;
    for (const std::string& source : sources) {
        const std::filesystem::path path(source);
        const std::string name = "/" + path.stem().string();
        Outputs made;
        try {
            made = MakeDrawing(source, rasteriser, version, scratch);
        } catch (const std::exception& error) {
            throw std::runtime_error(source + ": " + error.what());
        }
        for (auto& [suffix, bytes] : made) {
            if (suffix.ends_with(".png") && suffix != "/small.png") pngs.push_back(name + suffix);
            outputs[name + suffix] = std::move(bytes);
        }
    }
    Pack(outputs, pngs, std::filesystem::path(stem).filename());
    return outputs;
}

}  // namespace
}  // namespace Art

int main(int count, char** arguments) {
    const bool isSheet = count >= 7 && std::string_view(arguments[1]) == "--sheet";
    if (count != 6 && !isSheet) {
        fmt::print(stderr,
                   "Usage: tintlings-art SVG OUTPUT-STEM OUTPUT-LIST RSVG-CONVERT TOOL-VERSION\n"
                   "       tintlings-art --sheet OUTPUT-STEM OUTPUT-LIST RSVG-CONVERT TOOL-VERSION SVG...\n");
        return 2;
    }
    const std::string stem = arguments[2], list = arguments[3], rasteriser = arguments[4], version = arguments[5];
    try {
        Art::Outputs outputs;
        if (isSheet) {
            outputs = Art::MakeSheet({arguments + 6, arguments + count}, stem, rasteriser, version, list);
        } else {
            const std::string source = arguments[1];
            outputs = Art::MakeDrawing(source, rasteriser, version, list);
            const auto shared = Art::Shared(outputs, std::filesystem::path(source).parent_path().filename());
            if (!shared.empty()) Art::Pack(outputs, shared, std::filesystem::path(stem).filename());
        }
        Art::Publish(outputs, stem, list);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", isSheet ? stem : std::string(arguments[1]), error.what());
        return 1;
    }
}
