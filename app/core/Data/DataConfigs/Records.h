#pragma once

#include <memory>
#include <string>

#include "app/core/Data/DataConfigs/DataConfigBase.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World {

/// Makes the kind of record that the "type" member names. Throws `DataError`.
std::shared_ptr<DataConfigBase> ReadRecord(const JsonNode& json, std::string address);

/// Gives every file of `assets/records/` its name as its address.
void RegisterRecords(AssetLibrary& library);

}  // namespace TL::World
