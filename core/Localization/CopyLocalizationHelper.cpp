/*
 * Asks the shared `Localisation` for the copy table at each call and keeps nothing; a missing
 * table ends silently, a missing key with a warning.
 */
#include "core/Localization/CopyLocalizationHelper.h"

#include "engine/assets/Localisation.h"

namespace Kelvara {

std::string CopyLocalizationHelper::GetLocalizedCopy(std::string_view key) {
    const auto table = App().Shared<Localisation>().Table(COPY_STRING_TABLE_NAME);
    if (!table) return {};
    if (auto copy = table->Find(key)) return *copy;
    Log::Warning("[CopyLocalizationHelper] No copy for the key: {}", key);
    return std::string(key);
}

}  // namespace Kelvara
