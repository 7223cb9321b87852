/*
 * Reads an SVG's root tag and layer groups by plain text search, and gets PNG bytes from an
 * outside rasteriser. The constructor does the checking, so a finished Drawing has a raster of 1
 * to LargestSide pixels a side and layer names that are plain and distinct. It may also add an
 * attribute to the stored text, and Rasterise hands over that text, not the input. Calls made at
 * the same time need different scratch paths, since their files would otherwise collide.
 */
#include "tools/art/Drawing.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "tools/art/Files.h"

namespace Art {

namespace {

/// Empty when the tag has no such attribute.
std::string Attribute(std::string_view tag, const std::string& name) {
    // The space required before the name keeps longer names out: with stroke-width="2" width="90",
    // a search for width skips the first and gives 90. Whatever follows the equals sign is taken
    // as the quote, so single quotes work too.
    for (auto at = tag.find(name + '='); at != tag.npos; at = tag.find(name + '=', at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
        return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    }
    return {};
}

/// An attribute that holds as many numbers as `fallback`, which stands in when it is missing.
std::vector<float> Numbers(std::string_view tag, const std::string& name, std::vector<float> fallback) {
    std::string text = Attribute(tag, name);
    if (text.empty()) return fallback;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    // The fallback sets how many numbers are read and is overwritten in place. Too few throw, and
    // extra ones are ignored.
    for (float& number : fallback) {
        if (!(stream >> number)) throw std::runtime_error(fmt::format("{} needs {} number(s)", name, fallback.size()));
    }
    return fallback;
}

std::string_view TagAt(std::string_view text, std::size_t start) {
    return text.substr(start, text.find('>', start) - start);
}

bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The wait happens only if the child started. A status of 0 means a normal exit with code 0,
    // so a signal counts as failure too.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Drawing::Drawing(std::string svg) : _svg(std::move(svg)) {
    const std::size_t start = _svg.find("<svg");
    if (start == _svg.npos) throw std::runtime_error("there is no <svg> element");
    const std::string root(TagAt(_svg, start));

    const auto view = Numbers(root, "viewBox", {0, 0, 0, 0});
    _viewOrigin = {view[0], view[1]};
    _viewSize = {view[2], view[3]};
    if (_viewSize.x <= 0 || _viewSize.y <= 0) throw std::runtime_error("the viewBox is missing or empty");

    // Without a width or height the viewBox gives it: a viewBox of 100.4 by 50.6 makes a raster of
    // 100 by 51.
    _rasterSize = glm::round(Vec2(Numbers(root, "width", {view[2]})[0], Numbers(root, "height", {view[3]})[0]));
    if (_rasterSize != glm::clamp(_rasterSize, 1, LargestSide)) {
        throw std::runtime_error(fmt::format("width and height must be from 1 to {}", LargestSide));
    }

    if (!Attribute(root, "data-small-size").empty()) {
        const auto small = Numbers(root, "data-small-size", {0, 0});
        const Vec2i size = glm::round(Vec2(small[0], small[1]));
        if (size != glm::clamp(size, Vec2i(1), _rasterSize)) {
            throw std::runtime_error("data-small-size must be two numbers from 1 to the width and the height");
        }
        _smallSize = size;
    }

    _pixelsPerUnit = Numbers(root, "data-pixels-per-unit", {_pixelsPerUnit})[0];
    if (_pixelsPerUnit <= 0) throw std::runtime_error("data-pixels-per-unit must be above 0");
    const auto border = Numbers(root, "data-border", {0, 0, 0, 0});
    // The attribute runs left, top, right, bottom, in SVG units. At 100 per unit, "10 20 30 40"
    // gives (0.1, 0.4) for the bottom left and (0.3, 0.2) for the top right.
    _borderBottomLeft = Vec2(border[0], border[3]) / _pixelsPerUnit;
    _borderTopRight = Vec2(border[2], border[1]) / _pixelsPerUnit;

    // A rounded raster size must not leave a half-clear edge, which would show as a seam between adjoining bands.
    if (Attribute(root, "preserveAspectRatio").empty()) _svg.insert(start + 4, R"( preserveAspectRatio="none")");
    FindLayers();
    if (_smallSize && !_layers.empty()) throw std::runtime_error("a drawing with layers has no small copy");
}

void Drawing::FindLayers() {
    for (auto at = _svg.find("<g"); at != _svg.npos; at = _svg.find("<g", at + 1)) {
        const std::string_view tag = TagAt(_svg, at);
        if (Attribute(tag, "class") != "layer") continue;
        std::string name = Attribute(tag, "id");
        const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
        // The id becomes part of a file name and of a quoted CSS selector, and must pick out one
        // layer.
        if (name.empty() || !std::ranges::all_of(name, isPlain) || std::ranges::count(_layers, name) > 0) {
            throw std::runtime_error(fmt::format("the layer \"{}\" needs a plain id of its own", name));
        }
        _layers.push_back(std::move(name));
    }
}

// The SVG's own origin is the pivot, and y is flipped to run up. With viewBox "-50 -50 100 100", a
// raster of 200 by 200 and 100 per unit, the top right corner (200, 0) becomes (50, -50), then
// (0.5, 0.5).
Vec2 Drawing::ToUnits(Vec2 rasterPoint) const {
    return (_viewOrigin + rasterPoint / Vec2(_rasterSize) * _viewSize) * Vec2(1, -1) / _pixelsPerUnit;
}

std::string Drawing::Rasterise(const std::string& layer, const std::string& rasteriser, const std::string& scratch,
                               std::optional<Vec2i> size) const {
    const Vec2i pixels = size.value_or(_rasterSize);
    const std::string svg = scratch + ".svg", css = scratch + ".css", png = scratch + ".png";
    WriteAll(svg, _svg);
    // Hides the other layers; what lies outside any layer still shows.
    WriteAll(css, fmt::format(R"(g.layer:not([id="{}"]) {{ display: none; }})", layer));
    const bool done = Run({rasteriser, "--width", std::to_string(pixels.x), "--height", std::to_string(pixels.y),
                           "--stylesheet", css, "--output", png, svg});
    std::string bytes = ReadAll(png);
    // Removal comes after the read but before the throw, so a failed run leaves no scratch files
    // either.
    for (const std::string& file : {svg, css, png}) std::filesystem::remove(file);
    if (!done) throw std::runtime_error(rasteriser + " failed");
    return bytes;
}

}  // namespace Art
