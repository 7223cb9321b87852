/*
 * Finds the build configuration that is in force and answers questions about it. The first request
 * loads the shipped file through the asset library, so `RegisterAssets` has to run before it;
 * later requests reuse the result held in the app's shared `BuildConfigs`.
 */
#include "core/AppBuildData/AppBuildData.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/storage/JsonNode.h"

namespace Kelvara {

namespace {

struct BuildConfigs {
    Ref<AppBuildData> ACTIVE_CONFIG;
    std::vector<Ref<AppBuildData>> loaded;
    // Holds on to the shipped configuration, while the entries of `loaded` can turn null.
    std::shared_ptr<AppBuildData> shipped;
};

std::shared_ptr<AppBuildData> ReadBuildData() {
    const auto json =
        JsonNode::FromFile(App().AssetFolder() / "data" / fmt::format("{}.json", AppBuildData::FILE_NAME));
    auto data = std::make_shared<AppBuildData>();
    // The build number is read without a fallback; the other keys may be absent and then become
    // empty text.
    data->buildNumber = json["buildNumber"].As<std::string>();
    data->environment = json["environment"].Or("");
    data->contentProfile = json["contentProfile"].Or("");
    data->contentBucket = json["contentBucket"].Or("");
    data->contentBadge = json["contentBadge"].Or("");
    return data;
}

}  // namespace

AppBuildData* AppBuildData::activeConfig() {
    auto& configs = App().Shared<BuildConfigs>();
    if (configs.ACTIVE_CONFIG) return configs.ACTIVE_CONFIG.Get();

    Log::Info("[AppConfig] Loading Active App Build Data Config");
    try {
        configs.shipped = App().Assets().LoadNow<AppBuildData>(FILE_NAME);
        configs.ACTIVE_CONFIG = *configs.shipped;
    } catch (const DataError& fault) {
        Log::Warning("[AppConfig] {}", fault.what());
        // Dead entries go first, so that the front is the oldest configuration still there. With
        // none left the active one stays null, and the next call tries to load again.
        std::erase(configs.loaded, nullptr);
        if (!configs.loaded.empty()) configs.ACTIVE_CONFIG = configs.loaded.front();
    }
    return configs.ACTIVE_CONFIG.Get();
}

std::string AppBuildData::CONTENT_BUCKET() {
    const AppBuildData* config = activeConfig();
    return config ? config->contentBucket : "";
}

std::string AppBuildData::CONTENT_BADGE() {
    const AppBuildData* config = activeConfig();
    return config ? config->contentBadge : "";
}

void AppBuildData::RegisterAssets(AssetLibrary& library) {
    library.Register(FILE_NAME, ReadBuildData);
}

void AppBuildData::OnEnable() {
    auto& configs = App().Shared<BuildConfigs>();
    // The latest one enabled takes over, and the list keeps it as a fallback.
    configs.ACTIVE_CONFIG = *this;
    configs.loaded.emplace_back(*this);
}

}  // namespace Kelvara
