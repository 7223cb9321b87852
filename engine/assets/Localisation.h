#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/DataAsset.h"

namespace Engine {

/// Texts by key. In an asset table the texts are addresses.
class LocalisedTable final : public DataAsset {
public:
    std::map<std::string, std::string, std::less<>> _entries;

    std::optional<std::string> Find(std::string_view key) const;
};

/// The tables of the current locale: `App().Shared<Localisation>()`. A table is the folder
/// `localisation/LOCALE/TABLE/`, whose JSON files, each one object from key to text, are merged.
class Localisation final {
public:
    /// The device's locale when there are tables for it, else "en-GB".
    Localisation();

    /// Null when the locale has no such table. A damaged file is logged and left out.
    std::shared_ptr<const LocalisedTable> Table(const std::string& name);

private:
    std::string _locale;
    std::map<std::string, std::shared_ptr<const LocalisedTable>> _tables;
};

}  // namespace Engine
