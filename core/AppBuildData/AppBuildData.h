#pragma once

#include <string>

#include "core/Core.h"

namespace Kelvara {

/// What sets one build apart from another: `assets/data/so-appconfig-data.json`. The one loaded last is the active one.
class AppBuildData final : public DataAsset {
public:
    static constexpr const char* FILE_NAME = "so-appconfig-data";

    std::string buildNumber;
    /// The remote environment that the build talks to.
    std::string environment;
    std::string contentProfile;
    std::string contentBucket;
    std::string contentBadge;

    const std::string& appVersion() const { return App().Options().version; }

    // For build tooling.
    void SetBuildNumber(std::string number) { buildNumber = std::move(number); }
    void SetEnvironment(std::string environmentID) { environment = std::move(environmentID); }
    void SetContentProfile(std::string profileID) { contentProfile = std::move(profileID); }

    /// Loaded on first use and kept for the run; null when the build has none.
    static AppBuildData* activeConfig();
    /// These are empty without a configuration.
    static std::string CONTENT_BUCKET();
    static std::string CONTENT_BADGE();

    static void RegisterAssets(AssetLibrary& library);

    void OnEnable() override;
};

}  // namespace Kelvara
