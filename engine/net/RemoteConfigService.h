#pragma once

#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/storage/JsonNode.h"

namespace Engine {

/// Values that the app's operator can change without a new build: `App().Shared<RemoteConfigService>()`. They are one
/// JSON object, served to anyone at the setting "REMOTE_CONFIG_URL", so there is nothing to sign in to. The last good
/// answer is kept as "remote-config.json" and serves until the next one. With no address set there are no values.
class RemoteConfigService final : public Service {
public:
    enum class Origin { Default, Cached, Remote };

    RemoteConfigService();

    /// Raised once for each fetch, on a later frame. A fetch that fails is logged as a warning and changes no value.
    Event<Origin> _fetchCompleted;

    void SetEnvironmentID(std::string environment) { _environment = std::move(environment); }
    /// Sends the environment and the attributes as the request's query, for the server to choose values by.
    void FetchConfigs(HttpFields attributes);

    bool HasKey(const std::string& key) const { return _values && _values[key]; }

    /// `fallback` when the value is missing or is no `T`.
    template <class T>
    T Get(const std::string& key, T fallback) const {
        try {
            return HasKey(key) ? _values[key].As<T>() : fallback;
        } catch (const DataError& fault) {
            Warn(fault.what());
            return fallback;
        }
    }

    void BeginFrame() override;

private:
    static void Warn(std::string_view problem);
    void Accept(const HttpResponse& response);

    std::string _address;
    std::string _environment;
    JsonNode _values;
    Origin _origin = Origin::Default;
    bool _isFetching = false;
    std::shared_ptr<const HttpCall> _call;
};

}  // namespace Engine
