/*
 * Builds a brush and its linked filters from JSON. Read fills in the plain fields and follows the
 * start link; Build makes a filter, whose own Read comes back to Follow for its links, so the
 * chain is built by recursion. `_built` remembers each filter by id, so two links to the same id
 * share one filter.
 */
#include "painting/Tools/BrushReader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "painting/Tools/Filters/FilterMenu.h"
#include "painting/Tools/PaintingSpacingProperty.h"

namespace Kelvara::Games::Painting::Tools {

namespace {

std::shared_ptr<Texture> ReadTexture(const JsonNode& json) {
    // A brush may do without a texture, but an address that is given must exist.
    if (!json) return nullptr;
    const auto address = json.As<std::string>();
    if (!App().Assets().Contains(address)) json.Fail("names no drawing");
    return App().Assets().LoadNow<Sprite>(address)->_texture;
}

}  // namespace

std::shared_ptr<PaintingBrush> BrushReader::Read(const JsonNode& json, std::string name) {
    auto brush = std::make_shared<PaintingBrush>();
    brush->name = std::move(name);
    brush->MinSize = json["MinSize"].Or(brush->MinSize);
    brush->BaseSize = json["BaseSize"].Or(brush->BaseSize);
    // Must be read before any filter is built, because ReadMaterial puts this texture into the
    // filters' materials.
    brush->BrushTexture = ReadTexture(json["BrushTexture"]);

    BrushReader reader(json, *brush);
    brush->StartFilter = reader.Follow(json["StartFilter"]);
    if (!brush->StartFilter) json["StartFilter"].Fail("is missing");
    // Builds the filters that the start link does not lead to, so mistakes in them are reported
    // too.
    for (const auto& [id, node] : json["Filters"].Members()) {
        if (!reader._built.contains(id)) reader.Build(id);
    }
    return brush;
}

Filters::IPaintingFilter* BrushReader::Follow(const JsonNode& link) {
    if (!link) return nullptr;
    const auto id = link.As<std::string>();
    if (!_nodes[id]) link.Fail("names no filter of this brush");
    const auto found = _built.find(id);
    if (found == _built.end()) return &Build(id);
    // If a links to b and b back to a, the entry of a is still null when b is read, so the load
    // fails here instead of recursing forever.
    if (!found->second) link.Fail("makes the chain loop");
    return found->second;
}

Filters::IPaintingFilter& BrushReader::Build(const std::string& id) {
    const JsonNode node = _nodes[id];
    auto made = Filters::CreateFilter(node["Node"].As<std::string>());
    if (!made) node["Node"].Fail("is not a known filter");
    Filters::IPaintingFilter& filter = *_brush.Filters.emplace_back(std::move(made));
    // Must be set before the filter reads its links, as the mark by which Follow detects a loop.
    _built[id] = nullptr;
    filter.Read({node, *this});
    _built[id] = &filter;
    return filter;
}

std::shared_ptr<Material> BrushReader::ReadMaterial(const JsonNode& json) const {
    auto material =
        std::make_shared<Material>(json["Shader"].As<std::string>(), json["Blend"].Or(Material::Blend::Normal));
    // Set before the members are read, so that a "_MainTex" in the file has the last word.
    if (_brush.BrushTexture) material->SetTexture("_MainTex", _brush.BrushTexture);
    for (const auto& [name, value] : json.Members()) {
        // Names with a leading underscore are shader properties; this skips "Shader" and "Blend",
        // which were used above.
        if (!name.starts_with('_')) continue;
        if (value.IsNumber()) {
            material->SetFloat(name, value.As<float>());
        } else {
            material->SetTexture(name, ReadTexture(value));
        }
    }
    return material;
}

void FilterSettings::Read(std::string_view name, PaintingSpacingProperty& spacing) const {
    // A text changes only the kind of spacing and a number only its value; the other keeps what it
    // had.
    if (json[name].IsText()) {
        Read(name, spacing.PropertyType);
    } else {
        spacing.Value = json[name].As<float>();
    }
}

}  // namespace Kelvara::Games::Painting::Tools
