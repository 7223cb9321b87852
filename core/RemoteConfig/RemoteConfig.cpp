/*
 * Answers requests made on the remote bus with values from the configuration service. `OnCreate`
 * starts one fetch, and its completion sets a flag; separately, the handlers are bound to the bus
 * while the component is enabled. Each handler gets its value through `Read` and calls back before
 * it returns, so a request made before the fetch has finished is answered with what the service
 * holds at that moment.
 */
#include "core/RemoteConfig/RemoteConfig.h"

namespace Kelvara {

void RemoteConfig::OnCreate() {
    Log::Info("[RemoteConfig] Init");
    // Leaves before `Fetch`, which uses the build configuration without testing it again.
    if (!_appConfig) return Log::Error("[RemoteConfig] There is no build configuration, so nothing is fetched.");
    Fetch({}, {.appVersion = _appConfig->appVersion(), .buildNumber = _appConfig->buildNumber});
}

void RemoteConfig::OnEnable() {
    _eventBus->eventGetBool.Bind(*this, &RemoteConfig::HandleGetBool);
    _eventBus->eventGetInt.Bind(*this, &RemoteConfig::HandleGetInt);
    _eventBus->eventGetFloat.Bind(*this, &RemoteConfig::HandleGetFloat);
    _eventBus->eventGetString.Bind(*this, &RemoteConfig::HandleGetString);
    _eventBus->eventGetLong.Bind(*this, &RemoteConfig::HandleGetLong);
}

void RemoteConfig::OnDisable() {
    _eventBus->eventGetBool.Unbind(*this);
    _eventBus->eventGetInt.Unbind(*this);
    _eventBus->eventGetFloat.Unbind(*this);
    _eventBus->eventGetString.Unbind(*this);
    _eventBus->eventGetLong.Unbind(*this);
}

void RemoteConfig::Fetch(const RemoteConfigUserAttributes&, const RemoteConfigAppAttributes& app) {
    auto& service = App().Shared<RemoteConfigService>();
    // Bound before the fetch begins, so that a completion raised within `FetchConfigs` itself is
    // not missed.
    service._fetchCompleted.Bind(*this, &RemoteConfig::HandleFetchCompleted);
    // The environment has to be chosen before the request that depends on it.
    service.SetEnvironmentID(_appConfig->environment);
    service.FetchConfigs({{"appVersion", app.appVersion}, {"buildNumber", app.buildNumber}});
}

void RemoteConfig::HandleFetchCompleted(RemoteConfigService::Origin origin) {
    // One completion is expected for each fetch, so the handler takes itself off the event.
    App().Shared<RemoteConfigService>()._fetchCompleted.Unbind(*this);
    switch (origin) {
        case RemoteConfigService::Origin::Remote:
            Log::Info("[RemoteConfig] New settings loaded this session; update values accordingly.");
            break;
        case RemoteConfigService::Origin::Cached:
            Log::Info("[RemoteConfig] No settings loaded this session; using cached values from a previous session.");
            break;
        case RemoteConfigService::Origin::Default:
            Log::Info("[RemoteConfig] No settings loaded this session; using default values.");
            break;
    }
    // Set for all three origins, so it means that the fetch has ended, not that new values
    // arrived.
    _dataFetched = true;
}

// Gives nothing for an unknown key, which lets each handler choose its own fallback. Before the
// fetch has ended a known key is still answered, with a note in the log.
template <class T>
std::optional<T> RemoteConfig::Read(const std::string& key) const {
    const auto& service = App().Shared<RemoteConfigService>();
    if (!service.HasKey(key)) {
        Log::Info("[RemoteConfig] Key not found in remote config: {}", key);
        return std::nullopt;
    }
    if (!_dataFetched) Log::Info("[RemoteConfig] Data has not been fetched");
    return service.Get(key, T{});
}

void RemoteConfig::HandleGetBool(const std::string& key, const Callback<bool>& callback) const {
    // A missing key and a stored false look the same to the caller; the number handlers likewise
    // give 0.
    callback(Read<bool>(key).value_or(false));
}

void RemoteConfig::HandleGetInt(const std::string& key, const Callback<int>& callback) const {
    callback(Read<int>(key).value_or(0));
}

void RemoteConfig::HandleGetFloat(const std::string& key, const Callback<float>& callback) const {
    callback(Read<float>(key).value_or(0));
}

void RemoteConfig::HandleGetString(const std::string& key, const Callback<RemoteBus::Text>& callback) const {
    // Passed on without a fallback, so the caller can tell a missing key from an empty text.
    callback(Read<std::string>(key));
}

void RemoteConfig::HandleGetLong(const std::string& key, const Callback<std::int64_t>& callback) const {
    callback(Read<std::int64_t>(key).value_or(0));
}

}  // namespace Kelvara
