#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/JsonNode.h"

namespace Engine {

/// One JSON object on disk, from key to value, written whole at every change. A file that is not such an object is
/// set aside as NAME.corrupt. A change that cannot be written stays in memory and goes out with the next one.
class KeyValueFile final {
public:
    explicit KeyValueFile(std::filesystem::path path);

    bool Contains(const std::string& key) const;
    /// A missing node when there is no such entry.
    JsonNode Load(const std::string& key) const;
    [[nodiscard]] WriteResult Save(const std::string& key, const nlohmann::json& value);
    /// Forgets every entry, unless the file cannot be deleted.
    [[nodiscard]] WriteResult DeleteFile();
    /// Changes the entry in memory alone, until the next `Write` or `Save`.
    void Set(const std::string& key, const nlohmann::json& value);
    [[nodiscard]] WriteResult Write() const;

private:
    std::filesystem::path _path;
    std::shared_ptr<nlohmann::json> _entries;
};

/// Small settings in "preferences.json". Faults are logged as warnings and the defaults are used.
class Preferences final {
public:
    explicit Preferences(const std::filesystem::path& folder) : _file(folder / "preferences.json") {}

    bool HasKey(const std::string& key) const { return _file.Contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);

private:
    void Set(const std::string& key, const nlohmann::json& value);

    KeyValueFile _file;
};

}  // namespace Engine
