/*
 * Picks a locale once, at construction, and reads each of its text tables on first request.
 * ReadTable merges the files of a table's folder, and the result is kept for the life of the
 * service.
 */
#include "engine/assets/Localisation.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/storage/JsonNode.h"

namespace Engine {
namespace {

std::filesystem::path FolderOf(const std::string& locale) {
    return App().AssetFolder() / "localisation" / locale;
}

std::shared_ptr<const LocalisedTable> ReadTable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator files(folder, error);
    if (error) return nullptr;
    auto table = std::make_shared<LocalisedTable>();
    for (const auto& file : files) {
        try {
            for (const auto& [key, text] : JsonNode::FromFile(file).Members()) {
                // A key found in two files keeps the text read last, and a directory has no fixed
                // order, so keys need to be unique across a table's files.
                table->_entries[key] = text.As<std::string>();
            }
        } catch (const DataError& fault) {
            Log::Error("[Localisation] {}", fault.what());
        }
    }
    return table;
}

}  // namespace

std::optional<std::string> LocalisedTable::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

Localisation::Localisation() : _locale("en-GB") {
    if (App().Options().headless) return;
    for (const std::string& locale : Window::PreferredLocales()) {
        // The first preferred locale with a folder wins, even if some tables are missing from it.
        if (std::error_code error; std::filesystem::is_directory(FolderOf(locale), error)) {
            _locale = locale;
            return;
        }
    }
}

std::shared_ptr<const LocalisedTable> Localisation::Table(const std::string& name) {
    const auto [entry, isNew] = _tables.try_emplace(name);
    // A null result is kept too, so a missing table is not searched for again.
    if (isNew) entry->second = ReadTable(FolderOf(_locale) / name);
    return entry->second;
}

}  // namespace Engine
