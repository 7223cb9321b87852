#pragma once

#include <optional>
#include <string>
#include <vector>

/// Tidies the texts of spreadsheet cells.
namespace Kelvara::GoogleSheetsData::GoogleSheetsDataUtils {

/// Removes the white space at both ends, and every space inside.
std::optional<std::string> TrimString(std::optional<std::string> str);

/// Removes the white space at both ends of each text, in place, and returns `arr`. A row whose first cell is empty
/// counts as missing, and gives null.
std::vector<std::string>* TrimStrings(std::vector<std::string>* arr);

}  // namespace Kelvara::GoogleSheetsData::GoogleSheetsDataUtils
