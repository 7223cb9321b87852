/*
 * Puts entries into the child's save file, either at once or gathered into one write. A shared
 * `HeldBack` counts the living `SaveTogether`s; while it is above zero, `SaveEntry` only changes
 * memory and notes the writer, and the last destructor writes the file. Reading goes through
 * `TryRead`, which keeps a damaged value from stopping the rest.
 */
#include "app/core/Profile/SaveEntry.h"

#include <algorithm>

#include "app/core/Profile/ProfileData.h"
#include "engine/storage/KeyValueFile.h"

namespace TL {

namespace {

/// The `SaveTogether`s that last, and the writers of the entries that wait for the last of them to end.
struct HeldBack {
    // A count rather than a flag, so that they can nest: with two alive, the end of the inner one
    // leaves 1 and writes nothing, and the end of the outer one reaches 0 and writes.
    int together = 0;
    std::vector<std::string> writers;
};

KeyValueFile& File() {
    return App().SaveFile(ProfileData::PROFILE_NAME);
}

void Report(std::string_view logPrefix, WriteResult result) {
    if (result == WriteResult::InputOutputFailure) {
        Log::Error("{} The file is open elsewhere or there was not enough storage space", logPrefix);
    } else if (result == WriteResult::PermissionFailure) {
        Log::Error("{} You do not have the required permissions", logPrefix);
    }
}

bool TryRead(std::string_view logPrefix, const JsonNode& value, const std::function<void(const JsonNode&)>& read) {
    try {
        read(value);
        return true;
    } catch (const DataError& error) {
        Log::Warning("{} A saved value is left out: {}", logPrefix, error.what());
        return false;
    }
}

}  // namespace

void SaveEntry(std::string_view logPrefix, const std::string& key, const nlohmann::json& value) {
    HeldBack& held = App().Shared<HeldBack>();
    if (held.together == 0) return Report(logPrefix, File().Save(key, value));
    File().Set(key, value);
    // Each writer is listed once however many entries it sets, so a failed write gives one error
    // per writer.
    if (std::ranges::find(held.writers, logPrefix) == held.writers.end()) held.writers.emplace_back(logPrefix);
}

SaveTogether::SaveTogether() {
    ++App().Shared<HeldBack>().together;
}

SaveTogether::~SaveTogether() {
    HeldBack& held = App().Shared<HeldBack>();
    if (--held.together > 0 || held.writers.empty()) return;
    const WriteResult result = File().Write();
    // The exchange empties the list, so the next group does not report for these writers again.
    for (const std::string& writer : std::exchange(held.writers, {})) Report(writer, result);
}

bool LoadEntry(std::string_view logPrefix, const std::string& key, const std::function<void(const JsonNode&)>& read) {
    // A missing key returns false without a warning; only a value that fails to read is logged.
    return File().Contains(key) && TryRead(logPrefix, File().Load(key), read);
}

bool LoadEntryItems(std::string_view logPrefix, const std::string& key,
                    const std::function<void(const JsonNode&)>& readItem) {
    // Errors in an item are caught inside the loop, so the result can be true even when some items
    // were left out.
    return LoadEntry(logPrefix, key, [&](const JsonNode& list) {
        for (const JsonNode& item : list.Items()) TryRead(logPrefix, item, readItem);
    });
}

bool DeleteSaveFile(std::string_view logPrefix) {
    const WriteResult result = File().DeleteFile();
    Report(logPrefix, result);
    return result == WriteResult::Done;
}

}  // namespace TL
