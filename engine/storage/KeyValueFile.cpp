/*
 * Keeps a JSON object in memory as the working copy of a file: the constructor loads it, reads are
 * answered from memory, and a save writes the whole object again. `Preferences` sits on top and
 * turns read and write failures into log warnings, so its callers need no error handling.
 */
#include "engine/storage/KeyValueFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Engine {
namespace {

template <class T>
T ReadPreference(const KeyValueFile& file, const std::string& key, const T& fallback) {
    // A missing key gives the fallback quietly, through `Or`; only a value of the wrong type
    // throws and is logged.
    try {
        return file.Load(key).Or(fallback);
    } catch (const DataError& fault) {
        Log::Warning("[Preferences] {}", fault.what());
        return fallback;
    }
}

/// Copying and writing JSON recurse, so a damaged file must not be allowed to nest without end.
nlohmann::json ParseShallow(const std::string& text) {
    constexpr int deepest = 32;
    bool tooDeep = false;
    // Once one value lies too deep the flag stays set, and the parser drops what follows instead
    // of building it.
    const auto watchDepth = [&](int depth, auto, auto&) { return !(tooDeep |= depth > deepest); };
    // With exceptions off, malformed text gives a discarded value. Like the null for excessive
    // depth, that is no object, so the constructor treats both alike.
    auto parsed = nlohmann::json::parse(text, watchDepth, false);
    return tooDeep ? nlohmann::json() : parsed;
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path)
    : _path(std::move(path)), _entries(std::make_shared<nlohmann::json>(nlohmann::json::object())) {
    // No file is the normal first start: the entries stay an empty object and nothing is set
    // aside.
    if (std::error_code error; !std::filesystem::exists(_path, error)) return;
    auto stored = ParseShallow(ReadFile(_path).value_or(""));
    if (stored.is_object()) {
        *_entries = std::move(stored);
    } else {
        SetAsideCorruptFile(_path);
    }
}

bool KeyValueFile::Contains(const std::string& key) const {
    return _entries->contains(key);
}

JsonNode KeyValueFile::Load(const std::string& key) const {
    // The node gets a copy, so a later `Set` does not change it under its reader.
    return {Contains(key) ? std::make_shared<const nlohmann::json>(_entries->at(key)) : nullptr, _path.filename(), key};
}

WriteResult KeyValueFile::Save(const std::string& key, const nlohmann::json& value) {
    Set(key, value);
    return Write();
}

void KeyValueFile::Set(const std::string& key, const nlohmann::json& value) {
    (*_entries)[key] = value;
}

WriteResult KeyValueFile::DeleteFile() {
    std::error_code error;
    // A file that is already gone sets no error, so the entries are cleared and the result is
    // `Done`.
    std::filesystem::remove(_path, error);
    // Entries that are still on disk stay in memory too, or the next write would take them off it after all.
    if (error) return error == std::errc::io_error ? WriteResult::InputOutputFailure : WriteResult::PermissionFailure;
    // Clearing leaves an empty object rather than null.
    _entries->clear();
    return WriteResult::Done;
}

WriteResult KeyValueFile::Write() const {
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return WriteFile(_path, _entries->dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n");
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ReadPreference(_file, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ReadPreference(_file, key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    // An unchanged value costs no disk write. `~value` differs from `value` for every int (5 gives
    // -6), so a stored entry that is no number counts as changed and is overwritten.
    if (!HasKey(key) || GetInt(key, ~value) != value) Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::Set(const std::string& key, const nlohmann::json& value) {
    if (_file.Save(key, value) != WriteResult::Done) Log::Warning("[Preferences] {} could not be stored", key);
}

}  // namespace Engine
