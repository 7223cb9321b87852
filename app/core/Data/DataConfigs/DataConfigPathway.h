#pragma once

#include <string>
#include <vector>

#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "core/AudioManager/AudioAssetRefernces.h"

namespace TL::World {

/// In a record: {"slotID", "contentType", "contentID", "assetReference"}; the reference defaults to the content's id.
struct PathwayContentItem {
    PathwayContentItem(int id, std::string content) : slotID(id), contentID(std::move(content)) {}

    int slotID;
    std::string contentID;
    AssetReferenceDataConfig _assetReference;
    /// Decides what the place looks like, before its record has loaded.
    ContentType contentType = ContentType::None;

    const AssetReferenceDataConfig& assetReference() const { return _assetReference; }
};

/// One pathway hub. Its id is the name of its colour.
class DataConfigPathway final : public DataConfigActivity {
public:
    AssetReference _characterTemplateAssetReference;
    std::vector<PathwayContentItem> _content;

    const AssetReference& characterAssetReference() const { return _characterTemplateAssetReference; }
    const std::vector<PathwayContentItem>& content() const { return _content; }

    void Read(const JsonNode& json) override;
};

/// A thing that stands on a pathway.
class DataConfigFavouriteThing final : public DataConfigActivity {
public:
    AssetReference _favouriteTemplate;
    AssetReference _favouritePathwayTemplate;
    /// Spoken when the thing is tapped.
    AudioConfigAssetReference _favouritePathwayTemplateInteractionVO;
    std::string _favouriteKey;

    const AssetReference& favouriteTemplate() const { return _favouriteTemplate; }
    const AssetReference& favouritePathwayTemplate() const { return _favouritePathwayTemplate; }
    const AudioConfigAssetReference& favouritePathwayTemplateInteractionVO() const {
        return _favouritePathwayTemplateInteractionVO;
    }

    void Read(const JsonNode& json) override;
};

}  // namespace TL::World
