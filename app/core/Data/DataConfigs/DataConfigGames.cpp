/*
 * Fills the records of the individual games, each after the activity fields they share. Fields
 * read with As must be in the file, while those read with Or may be missing and then get an empty,
 * zero, false or None value. Sorting rounds are appended to what is there, so read a record into a
 * fresh object.
 */
#include "app/core/Data/DataConfigs/DataConfigGames.h"

namespace TL::World {

void DataConfigGameOrderOfHue::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _hues = json["hues"].AsList<CharacterType>();
}

void DataConfigGameCreativeColouring::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _assetKey = json["assetKey"].Or("");
    _config = json["config"].As<std::string>();
}

void DataConfigGameSortingExpress::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _itemList = json["itemList"].Or("");
    _trainDriver = json["trainDriver"].As<std::string>();
    for (const JsonNode& row : json["sortingExpressRounds"].Items()) {
        // A round needs its first hue, while the second and third become None when absent, so a
        // round may sort by one, two or three hues.
        auto& round =
            _sortingExpressRounds.emplace_back(row["hue01"].As<CharacterType>(), row["hue02"].Or(CharacterType::None),
                                               row["hue03"].Or(CharacterType::None), row["numberOfItems"].As<int>(),
                                               row["itemNames"].AsList<std::string>());
        // Set separately, as the constructor takes the item names but not their references.
        round.ItemReferences = row["itemReferences"].AsList<AssetReference>();
    }
    // Taken from the file as it stands, not summed from the rounds; 0 means that none was given.
    _totalItems = json["totalItems"].Or(0);
    _hue01 = json["hue01"].Or(CharacterType::None);
    _hue02 = json["hue02"].Or(CharacterType::None);
    _hue03 = json["hue03"].Or(CharacterType::None);
    _item01Name = json["item01Name"].Or("");
    _item02Name = json["item02Name"].Or("");
    _item03Name = json["item03Name"].Or("");
}

void DataConfigGameColourMixing::Read(const JsonNode& json) {
    DataConfigActivity::Read(json);
    _blackAndWhiteEnabled = json["blackAndWhiteEnabled"].Or(false);
    _cymEnabled = json["cymEnabled"].Or(false);
    _items = json["items"].AsList<AssetReference>();
    _favouriteThingsNames = json["favouriteThingsNames"].AsList<std::string>();
}

}  // namespace TL::World
