#pragma once

#include <string>
#include <vector>

#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "characters/CharacterType.h"

namespace TL::World {

class DataConfigGameOrderOfHue final : public DataConfigActivity {
public:
    /// The hues of the colour wheel.
    std::vector<CharacterType> _hues;

    const std::vector<CharacterType>& hues() const { return _hues; }

    void Read(const JsonNode& json) override;
};

using AssetReferenceDataConfigGameOrderOfHue = AssetReferenceTo<DataConfigGameOrderOfHue>;

/// Its id is the name of the colour to dress.
class DataConfigGameDressingUp final : public DataConfigActivity {};

class DataConfigGameCreativeColouring final : public DataConfigActivity {
public:
    std::string _assetKey;
    /// Names the page to colour, a `PageConfig`.
    AssetReference _config;

    const AssetReference& config() const { return _config; }

    void Read(const JsonNode& json) override;
};

/// In a record: {"hue01", "hue02", "hue03", "numberOfItems", "itemNames", "itemReferences"}.
struct SortingExpressRound {
    SortingExpressRound(CharacterType hue01, CharacterType hue02, CharacterType hue03, int numberOfItems,
                        std::vector<std::string> itemNames)
        : Hue01(hue01), Hue02(hue02), Hue03(hue03), NumberOfItems(numberOfItems), ItemNames(std::move(itemNames)) {}

    CharacterType Hue01, Hue02, Hue03;
    int NumberOfItems;
    std::vector<std::string> ItemNames;
    /// Templates.
    std::vector<AssetReference> ItemReferences;
};

class DataConfigGameSortingExpress final : public DataConfigActivity {
public:
    /// Names a `SortingExpress_ItemList`.
    AssetReference _itemList;
    /// The driver's template.
    AssetReference _trainDriver;
    std::vector<SortingExpressRound> _sortingExpressRounds;
    int _totalItems = 0;
    CharacterType _hue01{}, _hue02{}, _hue03{};
    std::string _item01Name, _item02Name, _item03Name;

    const AssetReference& TrainDriver() const { return _trainDriver; }
    const std::vector<SortingExpressRound>& SortingExpressRounds() const { return _sortingExpressRounds; }

    void Read(const JsonNode& json) override;
};

class DataConfigGameColourMixing final : public DataConfigActivity {
public:
    bool _blackAndWhiteEnabled = false;
    /// Cyan, yellow and magenta inks take the place of the paints.
    bool _cymEnabled = false;
    /// The templates of what can be coloured.
    std::vector<AssetReference> _items;
    std::vector<std::string> _favouriteThingsNames;

    bool BlackAndWhiteEnabled() const { return _blackAndWhiteEnabled; }
    bool CYMEnabled() const { return _cymEnabled; }
    const std::vector<AssetReference>& Items() const { return _items; }

    void Read(const JsonNode& json) override;
};

}  // namespace TL::World
