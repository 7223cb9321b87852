#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "engine/storage/JsonNode.h"

// The entries of the child's save file. `logPrefix` is the writer's name as the log shows it, such as "[Profile]".
namespace TL {

/// Writes one entry. A full disk or a missing permission is logged as an error, and play goes on.
void SaveEntry(std::string_view logPrefix, const std::string& key, const nlohmann::json& value);

/// While one lasts, entries change in memory alone, and the file is written once, as the last ends: for a grown-up's
/// action that changes many entries at once, each of which would otherwise be a write of its own. A failure of that
/// write is logged for each writer whose entries it held, as that writer's own write would have been.
class SaveTogether final {
public:
    SaveTogether();
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;
};

/// Passes the entry to `read`, if there is one. A `DataError` thrown there is logged as a warning, so a damaged entry
/// costs nothing else. Returns whether the entry was there and was read.
bool LoadEntry(std::string_view logPrefix, const std::string& key, const std::function<void(const JsonNode&)>& read);

/// The same for each item of a list, where a damaged item costs only itself.
bool LoadEntryItems(std::string_view logPrefix, const std::string& key,
                    const std::function<void(const JsonNode&)>& readItem);

/// Deletes every entry, and returns whether that was done. A failure is logged as for a write, and keeps every entry.
bool DeleteSaveFile(std::string_view logPrefix);

}  // namespace TL
