#pragma once

#include <string>
#include <string_view>

#include "core/Core.h"

namespace Kelvara {

/// The words that appear on screen.
class CopyLocalizationHelper final : public Component {
public:
    static constexpr const char* COPY_STRING_TABLE_NAME = "CopyStringTable";

    /// Empty when the current locale has no copy table. A key that the table lacks is logged and stands for itself.
    static std::string GetLocalizedCopy(std::string_view key);
};

}  // namespace Kelvara
