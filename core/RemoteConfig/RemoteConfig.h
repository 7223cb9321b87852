#pragma once

#include <string>

#include "core/AppBuildData/AppBuildData.h"
#include "core/RemoteConfig/RemoteBus.h"
#include "engine/net/RemoteConfigService.h"

namespace Kelvara {

/// What the service is told of the child: nothing.
struct RemoteConfigUserAttributes {};

struct RemoteConfigAppAttributes {
    std::string appVersion;
    std::string buildNumber;
};

/// Fetches the remote values once, when it is created, and answers the bus while it is enabled.
class RemoteConfig final : public Component {
public:
    RemoteBus* _eventBus = nullptr;
    Ref<AppBuildData> _appConfig;
    std::string _environmentIDLive;
    std::string _environmentIDDevelopment;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fetch(const RemoteConfigUserAttributes& user, const RemoteConfigAppAttributes& app);
    void HandleFetchCompleted(RemoteConfigService::Origin origin);

    void HandleGetBool(const std::string& key, const Callback<bool>& callback) const;
    void HandleGetInt(const std::string& key, const Callback<int>& callback) const;
    void HandleGetFloat(const std::string& key, const Callback<float>& callback) const;
    void HandleGetString(const std::string& key, const Callback<RemoteBus::Text>& callback) const;
    void HandleGetLong(const std::string& key, const Callback<std::int64_t>& callback) const;
    /// Nothing for a key that the service does not have.
    template <class T>
    std::optional<T> Read(const std::string& key) const;

    bool _dataFetched = false;
};

}  // namespace Kelvara
