#pragma once

#include <string>

#include "app/core/Data/ContentType.h"
#include "core/General/SerializedDictionary.h"
#include "core/GoogleSheetsData/GoogleSheetsDataBase.h"
#include "engine/storage/JsonNode.h"

namespace TL::World {

/// A record of content: the file `assets/records/ADDRESS.json`. Its members are named as the fields are, without the
/// underscore; references are addresses, enumerations are names. "type" is the class's name without "DataConfig".
/// "id" and "label" default to the address, and "contentType" to the value named as the type is.
///
///     {"type": "GameOrderOfHue", "sceneAssetReference": "Game-OrderOfTheHues", "hues": ["Red", "Blue", "Yellow"]}
class DataConfigBase : public Kelvara::GoogleSheetsData::GoogleSheetsDataBase {
public:
    ContentType _contentType = ContentType::None;

    ContentType contentType() const { return _contentType; }

    /// Fills the fields. Throws `DataError`, which names the file and the field.
    virtual void Read(const JsonNode& json);
};

/// Base of every record that can be launched.
class DataConfigActivity : public DataConfigBase {
public:
    AssetReference _thumbnail;
    AssetReference _plinthThumbnail;
    /// The scene that plays this content.
    AssetReference _sceneAssetReference;
    std::string _thumbnailKey;
    std::string _plinthThumbnailKey;

    const AssetReference& thumbnail() const { return _thumbnail; }
    const AssetReference& plinthThumbnail() const { return _plinthThumbnail; }
    const AssetReference& sceneAssetReference() const { return _sceneAssetReference; }

    void Read(const JsonNode& json) override;
};

/// A scene that is launched like an activity.
class DataConfigScene final : public DataConfigActivity {
public:
    std::string _sceneArea;

    void Read(const JsonNode& json) override;
};

/// A row of copy text.
class DataConfigCopy final : public DataConfigBase {};

using RectristionDictionary = Kelvara::SerializedDictionary<std::string, bool>;

class DataConfigContentRestriction final : public DataConfigBase {
public:
    RectristionDictionary _restrictions;

    const RectristionDictionary& restrictions() const { return _restrictions; }

    void Read(const JsonNode& json) override;
};

using AssetReferenceDataConfig = AssetReferenceTo<DataConfigBase>;
using AssetReferenceDataConfigActivity = AssetReferenceTo<DataConfigActivity>;

}  // namespace TL::World
