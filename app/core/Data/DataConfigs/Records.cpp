/*
 * Turns JSON files into typed records and registers the loaders that do so with the asset library.
 * A record is made in two steps: the "type" member selects the class, then that class's own Read
 * fills the new object. Video posters are registered here as well, as sprites.
 */
#include "app/core/Data/DataConfigs/Records.h"

#include "app/core/Data/DataConfigs/DataConfigColourMixingColours.h"
#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "app/core/Data/DataConfigs/DataConfigPathway.h"
#include "app/core/Data/DataConfigs/DataConfigVideo.h"
#include "engine/render/Sprite.h"

namespace TL::World {

namespace {

// Compares the type exactly, case included. The result is still blank, since reading the fields is
// left to ReadRecord.
std::shared_ptr<DataConfigBase> MakeRecord(const JsonNode& typeField) {
    const auto type = typeField.As<std::string>();
    if (type == "GameOrderOfHue") return std::make_shared<DataConfigGameOrderOfHue>();
    if (type == "GameDressingUp") return std::make_shared<DataConfigGameDressingUp>();
    if (type == "GameCreativeColouring") return std::make_shared<DataConfigGameCreativeColouring>();
    if (type == "GameSortingExpress") return std::make_shared<DataConfigGameSortingExpress>();
    if (type == "GameColourMixing") return std::make_shared<DataConfigGameColourMixing>();
    if (type == "Pathway") return std::make_shared<DataConfigPathway>();
    if (type == "Video") return std::make_shared<DataConfigVideo>();
    if (type == "FavouriteThing") return std::make_shared<DataConfigFavouriteThing>();
    if (type == "Scene") return std::make_shared<DataConfigScene>();
    if (type == "Copy") return std::make_shared<DataConfigCopy>();
    if (type == "ContentRestriction") return std::make_shared<DataConfigContentRestriction>();
    if (type == "ColourMixingColours") return std::make_shared<DataConfigColourMixingColours>();
    if (type == "ColourMixingColourMatrix") return std::make_shared<DataConfigColourMixingColourMatrix>();
    // A name that matches none of the kinds is reported against the field itself, so the error can
    // point at the "type" member.
    typeField.Fail("is not a kind of record");
}

}  // namespace

std::shared_ptr<DataConfigBase> ReadRecord(const JsonNode& json, std::string address) {
    auto record = MakeRecord(json["type"]);
    // Set before Read, so the address is already in place while the fields are being filled.
    record->_address = std::move(address);
    record->Read(json);
    return record;
}

void RegisterRecords(AssetLibrary& library) {
    // A video's thumbnail is a still from it, kept beside it.
    library.RegisterFolder("Videos", ".jpg", "posters/", [](const std::filesystem::path& file) {
        const auto picture = Bitmap::Load(file);
        // A picture that can't be loaded gives a null sprite.
        return picture ? Sprite::FromTexture(std::make_shared<Texture>(*picture)) : nullptr;
    });
    library.RegisterFolder("records", ".json", "", [](const std::filesystem::path& file) {
        // The stem drops folder and extension: "records/red.json" gets the address "red".
        return ReadRecord(JsonNode::FromFile(file), file.stem());
    });
}

}  // namespace TL::World
