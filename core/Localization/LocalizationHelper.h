#pragma once

#include <string_view>

/// Where editor tooling keeps the localisation assets. The running app reads `assets/localisation/` instead.
namespace Kelvara::LocalizationHelper {

constexpr std::string_view LOCALISATION_SETTINGS_FILENAME = "LocalizationSettings.asset";
constexpr std::string_view LOCALISATION_SETTINGS_PATH = "Assets/_App/Localization/";
constexpr std::string_view LOCALISATION_TABLE_PATH = "Assets/_App/Localization/Tables/";
constexpr std::string_view LOCALISATION_LOCALE_PATH = "Assets/_App/Localization/Locales/";

}  // namespace Kelvara::LocalizationHelper
