#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Core.h"

namespace Kelvara {

/// Where any component asks for a remote value: `App().Shared<RemoteBus>()`. The answer comes inside the request, or,
/// when no `RemoteConfig` is listening, never.
class RemoteBus final : public DataAsset {
public:
    /// Nothing for a key that the service does not have.
    using Text = std::optional<std::string>;
    template <class T>
    using Request = Event<const std::string&, const Callback<T>&>;

    Request<bool> eventGetBool;
    Request<Text> eventGetString;
    Request<int> eventGetInt;
    Request<float> eventGetFloat;
    Request<std::int64_t> eventGetLong;

    void DispatchGetBool(const std::string& key, const Callback<bool>& callback) { eventGetBool.Raise(key, callback); }
    void DispatchGetString(const std::string& key, const Callback<Text>& callback) {
        eventGetString.Raise(key, callback);
    }
    void DispatchGetInt(const std::string& key, const Callback<int>& callback) { eventGetInt.Raise(key, callback); }
    void DispatchGetFloat(const std::string& key, const Callback<float>& callback) {
        eventGetFloat.Raise(key, callback);
    }
    void DispatchGetLong(const std::string& key, const Callback<std::int64_t>& callback) {
        eventGetLong.Raise(key, callback);
    }
};

}  // namespace Kelvara
