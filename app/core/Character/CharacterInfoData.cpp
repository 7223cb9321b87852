/*
 * Reads a character's record from JSON and keeps its outfit in step with an entry of the profile's
 * save. Changes go through GetPropSlot, which finds or adds the record for a place, and then Save
 * writes the whole list. Enabling the asset loads the saved outfit and listens for the profile
 * being cleared.
 */
#include "app/core/Character/CharacterInfoData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/core/Profile/ProfileData.h"
#include "app/core/Profile/SaveEntry.h"
#include "core/General/Extensions.h"
#include "core/General/LowerCase.h"

namespace TL::World {

using Core::Profiles::ProfileData;

namespace {

constexpr std::string_view LogPrefix = "[CharacterInfo]";

}  // namespace

std::shared_ptr<CharacterInfoData> CharacterInfoData::Read(const JsonNode& json) {
    auto info = std::make_shared<CharacterInfoData>();
    info->character = json["character"].As<CharacterType>();
    info->gender = json["gender"].Or(CharacterGender::Neutral);
    info->voName = json["voName"].As<std::string>();
    info->voCatchphrase = json["voCatchphrase"].As<std::string>();
    info->_voSuccess = json["voSuccess"].AsList<AudioConfigAssetReference>();
    return info;
}

std::string CharacterInfoData::AddressOf(CharacterType character) {
    return "characters/" + LowerCase(EnumName(character));
}

std::string CharacterInfoData::characterName() const {
    // DataKeyProps() builds the save key from this name, so renaming a CharacterType value would
    // leave outfits behind under the old key.
    return LowerCase(EnumName(character));
}

AudioConfigAssetReference CharacterInfoData::voSuccess() const {
    if (_voSuccess.empty()) return {};
    return Kelvara::Extensions::Random(_voSuccess);
}

void CharacterInfoData::OnEnable() {
    // Empties only the list in memory and writes nothing back.
    App().Shared<ProfileData>().Event_Cleared.Bind(*this, [this] { propSlots.clear(); });
    Load();
}

void CharacterInfoData::Load() {
    // Loaded records are merged into the list, so without this a place missing from the save would
    // keep its old prop.
    propSlots.clear();
    const bool stored = LoadEntryItems(LogPrefix, DataKeyProps(), [this](const JsonNode& record) {
        std::optional<std::string> reward;
        if (record["reward"]) reward = record["reward"].As<std::string>();
        // The reward is read before GetPropSlot can add a record, so a failed read leaves no empty
        // one behind. If two records name the same place, the later one wins.
        GetPropSlot(record["propLocation"].As<CharacterPropLocation>()).reward = reward;
    });
    Log::Info("{}", stored ? "CharacterInfo. DataPropsKey exists." : "CharacterInfo. DataPropsKey DOES NOT exist.");
}

CharacterPropSlotAsset& CharacterInfoData::GetPropSlot(CharacterPropLocation location) {
    const auto found = std::ranges::find(propSlots, location, &CharacterPropSlotAsset::propLocation);
    // Adding can move the vector's storage, so do not hold a returned reference across a call for
    // another place. GetProp comes through here too, so merely asking about a place can add an
    // empty record, which the next Save writes.
    return found != propSlots.end() ? *found : propSlots.emplace_back(CharacterPropSlotAsset{location});
}

void CharacterInfoData::SetProp(CharacterPropLocation location, std::string rewardID) {
    GetPropSlot(location).reward = std::move(rewardID);
    Save();
}

void CharacterInfoData::ClearProp(CharacterPropLocation location) {
    GetPropSlot(location).reward.reset();
    Save();
}

void CharacterInfoData::Reset() {
    propSlots.clear();
    Save();
}

void CharacterInfoData::Save() {
    auto records = nlohmann::json::array();
    for (const auto& [location, reward] : propSlots) {
        // An empty place is written with a null reward, not left out. The inner pairs begin with
        // strings, which makes nlohmann build an object here and not an array.
        records.push_back(
            {{"propLocation", EnumName(location)}, {"reward", reward ? nlohmann::json(*reward) : nlohmann::json()}});
    }
    Save(DataKeyProps(), records);
}

void CharacterInfoData::Save(const std::string& key, const nlohmann::json& value) {
    SaveEntry(LogPrefix, key, value);
}

}  // namespace TL::World
