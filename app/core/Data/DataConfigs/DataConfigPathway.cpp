/*
 * Fills pathway and favourite-thing records from JSON, once the base class has read its own part.
 */
#include "app/core/Data/DataConfigs/DataConfigPathway.h"

namespace TL::World {

void DataConfigPathway::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _characterTemplateAssetReference = json["characterTemplateAssetReference"].Or("");
    for (const JsonNode& row : json["content"].Items()) {
        // Rows are appended, so reading twice into one record would double them. A row with just
        // slot 3 and content "tree" gets the asset reference "tree" and the type None.
        auto& item = _content.emplace_back(row["slotID"].As<int>(), row["contentID"].As<std::string>());
        item._assetReference = row["assetReference"].Or(item.contentID);
        item.contentType = row["contentType"].Or(ContentType::None);
    }
}

void DataConfigFavouriteThing::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _favouriteTemplate = json["favouriteTemplate"].Or("");
    _favouritePathwayTemplate = json["favouritePathwayTemplate"].Or("");
    _favouritePathwayTemplateInteractionVO = json["favouritePathwayTemplateInteractionVO"].Or("");
    _favouriteKey = json["favouriteKey"].Or("");
}

}  // namespace TL::World
