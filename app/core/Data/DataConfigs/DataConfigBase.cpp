/*
 * Reads the fields common to all records, each class calling its base first; As marks a required
 * field and Or supplies a default.
 */
#include "app/core/Data/DataConfigs/DataConfigBase.h"

namespace TL::World {

void DataConfigBase::Read(const JsonNode& json) {
    _type = json["type"].As<std::string>();
    // Falls back on the address, which must therefore be set before Read.
    _id = json["id"].Or(_address);
    _level = json["level"].Or(0);
    _label = json["label"].Or(_address);
    // Relies on `_type` being read already: "GameOrderOfHue" yields the value of that name, while
    // "Copy" matches none and becomes None.
    _contentType = json["contentType"].Or(ParseEnum<ContentType>(_type).value_or(ContentType::None));
}

void DataConfigActivity::Read(const JsonNode& json) {
    DataConfigBase::Read(json);
    _thumbnail = json["thumbnail"].Or("");
    _plinthThumbnail = json["plinthThumbnail"].Or("");
    _sceneAssetReference = json["sceneAssetReference"].Or("");
    _thumbnailKey = json["thumbnailKey"].Or("");
    _plinthThumbnailKey = json["plinthThumbnailKey"].Or("");
}

void DataConfigScene::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _sceneArea = json["sceneArea"].Or("");
}

void DataConfigContentRestriction::Read(const JsonNode& json) {
    DataConfigBase::Read(json);
    for (const auto& [key, value] : json["restrictions"].Members()) _restrictions[key] = value.As<bool>();
}

}  // namespace TL::World
