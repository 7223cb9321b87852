#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Art {

/// The files made from one drawing, by what follows its address in their names (".png", "/tint.sprite").
using Outputs = std::map<std::string, std::string>;

/// What was once made from the same input, kept in the user's cache folder and shared by all their build folders.
/// Any number of builds may use it at once. Where it cannot be used, it simply holds nothing.
class Cache final {
public:
    /// `input` is everything that the outputs depend on.
    explicit Cache(const std::string& input);

    std::optional<Outputs> Find() const;
    void Keep(const Outputs& outputs) const;

private:
    std::filesystem::path _entry;
};

}  // namespace Art
