#pragma once

#include <optional>
#include <vector>

#include "app/core/Character/CharacterPropData.h"
#include "characters/CharacterType.h"
#include "engine/storage/JsonNode.h"

namespace TL::World {

enum class CharacterGender { Male, Female, Neutral };

/// What is worn in one place, as it is saved.
struct CharacterPropSlotAsset {
    CharacterPropLocation propLocation = CharacterPropLocation::Head;
    /// The reward's id; nothing when the place is empty.
    std::optional<std::string> reward;
};

/// A character's voice lines and its outfit: "characters/red", from `assets/data/characters/red.json`. Every change
/// of outfit is saved at once, and a reset of the profile takes it off.
class CharacterInfoData final : public DataAsset {
public:
    CharacterType character = CharacterType::None;
    CharacterGender gender = CharacterGender::Neutral;
    AudioConfigAssetReference voName;
    AudioConfigAssetReference voCatchphrase;
    std::vector<AudioConfigAssetReference> _voSuccess;
    /// At most one record for each place.
    std::vector<CharacterPropSlotAsset> propSlots;

    /// Throws `DataError`.
    static std::shared_ptr<CharacterInfoData> Read(const JsonNode& json);
    static std::string AddressOf(CharacterType character);

    /// In lower case.
    std::string characterName() const;
    std::string DataKeyProps() const { return "character-" + characterName() + "-props-data"; }
    /// One of the success lines at random; an invalid reference when there are none.
    AudioConfigAssetReference voSuccess() const;

    /// Replaces the outfit with the saved one. A record that cannot be read is logged and left out.
    void Load();
    /// Adds an empty record when the place has none.
    CharacterPropSlotAsset& GetPropSlot(CharacterPropLocation location);
    std::optional<std::string> GetProp(CharacterPropLocation location) { return GetPropSlot(location).reward; }
    void SetProp(CharacterPropLocation location, std::string rewardID);
    void ClearProp(CharacterPropLocation location);
    /// Takes everything off.
    void Reset();
    void Save();
    /// Writes one entry of the profile's save file. A failure is logged.
    void Save(const std::string& key, const nlohmann::json& value);

    void OnEnable() override;
};

using AssetReferenceCharacterInfo = AssetReferenceTo<CharacterInfoData>;

/// Pairs a colour with any asset.
struct CharacterAssetReference {
    CharacterType character = CharacterType::None;
    AssetReference assetReference;
};

/// Pairs a colour with its info record.
class CharacterDataItem final {
public:
    explicit CharacterDataItem(const AssetReferenceCharacterInfo& assetReference) : _assetReference(assetReference) {}

    CharacterType _id = CharacterType::None;
    AssetReferenceCharacterInfo _assetReference;

    CharacterType id() const { return _id; }
    const AssetReferenceCharacterInfo& assetReference() const { return _assetReference; }
};

/// Gives a character's object its info record.
class CharacterInfo final : public Component {
public:
    std::shared_ptr<CharacterInfoData> data;

    void Reset() { data->Reset(); }
};

}  // namespace TL::World
