/*
 * Keeps the outputs made from an input in the user's cache folder, in a file named after the
 * input's hash and length. An entry that does not read through to its closing word counts as
 * missing, and a failure to write one is passed over.
 */
#include "tools/art/Cache.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "tools/art/Files.h"

namespace Art {

// An entry is "NAME SIZE\n" and the bytes, for each output, and then "end".

Cache::Cache(const std::string& input) {
    const char* caches = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (caches && *caches) {
        _entry = caches;
    } else if (home && *home) {
        _entry = std::filesystem::path(home) / ".cache";
    } else {
        return;
    }
    _entry /= fmt::format("tintlings/art/{:016x}-{}", std::hash<std::string>()(input), input.size());
}

std::optional<Outputs> Cache::Find() const {
    const std::string entry = ReadAll(_entry);
    std::istringstream stream(entry);
    Outputs outputs;
    for (std::string name; stream >> name;) {
        if (name == "end") return outputs;
        std::size_t size = 0;
        // No output can be larger than the entry that holds it, so a damaged size is caught before
        // memory is set aside for it.
        if (!(stream >> size) || size > entry.size()) break;
        std::string& bytes = outputs[name];
        bytes.resize(size);
        stream.ignore().read(bytes.data(), std::streamsize(size));
    }
    return std::nullopt;
}

void Cache::Keep(const Outputs& outputs) const {
    if (_entry.empty()) return;
    std::string entry;
    // Find reads names up to a space, so they must hold none, and must not be "end". An output "a"
    // with the bytes "xyz" becomes "a 3\nxyz", and the closing word follows directly.
    for (const auto& [name, bytes] : outputs) entry += fmt::format("{} {}\n", name, bytes.size()) + bytes;

    const std::string unfinished = fmt::format("{}.{}", _entry.string(), getpid());
    try {
        // Renaming replaces the entry in one step, so a reader finds the old one or the whole new
        // one.
        WriteAll(unfinished, entry + "end");
        std::filesystem::rename(unfinished, _entry);
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
    }
}

}  // namespace Art
