#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/storage/JsonNode.h"
#include "painting/Tools/PaintingBrush.h"

namespace Kelvara::Games::Painting::Tools {

struct PaintingSpacingProperty;

/// Builds a brush from its JSON, which `docs/painting.md` describes.
class BrushReader final {
public:
    /// Throws `DataError`, naming the file and the field, for an unknown filter, a broken link or a chain that loops.
    static std::shared_ptr<PaintingBrush> Read(const JsonNode& json, std::string name);

    /// The filter that `link` names; null when the link is missing.
    Filters::IPaintingFilter* Follow(const JsonNode& link);
    std::shared_ptr<Material> ReadMaterial(const JsonNode& json) const;

private:
    BrushReader(const JsonNode& json, PaintingBrush& brush) : _nodes(json["Filters"]), _brush(brush) {}

    Filters::IPaintingFilter& Build(const std::string& id);

    JsonNode _nodes;
    PaintingBrush& _brush;
    /// Null while a filter's own links are still being followed.
    std::map<std::string, Filters::IPaintingFilter*> _built;
};

/// One filter's part of a brush file.
struct FilterSettings {
    JsonNode json;
    BrushReader& reader;

    /// A field that the file does not give keeps its value.
    template <class T>
    void Read(std::string_view name, T& field) const {
        field = json[name].Or(field);
    }
    /// A number, or "Adjustable".
    void Read(std::string_view name, PaintingSpacingProperty& spacing) const;
    void Read(std::string_view name, Filters::IPaintingFilter*& link) const { link = reader.Follow(json[name]); }
};

}  // namespace Kelvara::Games::Painting::Tools
