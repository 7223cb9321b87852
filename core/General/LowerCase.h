#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Kelvara {

/// As addresses spell a name: "DeepBlue" gives "deepblue".
inline std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

}  // namespace Kelvara

namespace TL {
using Kelvara::LowerCase;
}
