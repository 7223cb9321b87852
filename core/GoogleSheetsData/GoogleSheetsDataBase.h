/*
 * Gives configuration records their shared columns, as public fields with read-only accessors
 * beside them; the protected constructor leaves creation to derived types.
 */
#pragma once

#include <string>

#include "core/Core.h"

namespace Kelvara::GoogleSheetsData {

/// The columns that every configuration record has.
class GoogleSheetsDataBase : public DataAsset {
public:
    std::string _type;
    std::string _id;
    int _level = 0;
    std::string _label;

    const std::string& type() const { return _type; }
    const std::string& id() const { return _id; }
    int level() const { return _level; }
    const std::string& label() const { return _label; }

protected:
    GoogleSheetsDataBase() = default;
};

}  // namespace Kelvara::GoogleSheetsData
