/*
 * Cleans cell texts in place with one shared end-trimming helper, which each public function
 * applies in its own way.
 */
#include "core/GoogleSheetsData/GoogleSheetsDataUtils.h"

namespace Kelvara::GoogleSheetsData::GoogleSheetsDataUtils {

namespace {

void TrimEnds(std::string& text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // For a text of nothing but white space the search gives `npos`, and adding 1 wraps to 0, so
    // the whole text goes.
    text.erase(text.find_last_not_of(whiteSpace) + 1);
    text.erase(0, text.find_first_not_of(whiteSpace));
}

}  // namespace

std::optional<std::string> TrimString(std::optional<std::string> str) {
    if (str) {
        TrimEnds(*str);
        std::erase(*str, ' ');
    }
    return str;
}

std::vector<std::string>* TrimStrings(std::vector<std::string>* arr) {
    if (!arr || arr->empty() || arr->front().empty()) return nullptr;
    for (std::string& text : *arr) TrimEnds(text);
    return arr;
}

}  // namespace Kelvara::GoogleSheetsData::GoogleSheetsDataUtils
