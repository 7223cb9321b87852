/*
 * Registers the brush folder with the asset library, so that each JSON file is read into a brush
 * named after its file stem.
 */
#include "painting/Painting.h"

#include "engine/assets/AssetLibrary.h"
#include "painting/Tools/BrushReader.h"

namespace Kelvara::Games::Painting {

void RegisterPaintingAssets(AssetLibrary& library) {
    library.RegisterFolder("brushes", ".json", "brushes/", [](const std::filesystem::path& file) {
        return Tools::BrushReader::Read(JsonNode::FromFile(file), file.stem());
    });
}

}  // namespace Kelvara::Games::Painting
