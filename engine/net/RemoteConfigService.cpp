/*
 * Keeps a set of remote values, starting from the copy on disk and replacing it when a fetch
 * succeeds. `FetchConfigs` starts a request, `BeginFrame` polls it, and `Accept` checks the answer
 * before it changes anything.
 */
#include "engine/net/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace Engine {

namespace {

constexpr float TimeLimit = 10;
constexpr std::size_t SizeLimit = 256 << 10;

std::filesystem::path CacheFile() {
    return App().DataFolder() / "remote-config.json";
}

/// A missing node unless `text` is a JSON object.
JsonNode ReadValues(const std::string& text) {
    // Parsing without exceptions yields a discarded value on bad text, which is no object either.
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    return json->is_object() ? JsonNode(std::move(json), "remote configuration") : JsonNode();
}

}  // namespace

RemoteConfigService::RemoteConfigService() : _address(App().Setting("REMOTE_CONFIG_URL")) {
    const auto cached = _address.empty() ? std::nullopt : ReadFile(CacheFile());
    if (!cached) return;
    _values = ReadValues(*cached);
    if (_values) {
        _origin = Origin::Cached;
    } else {
        SetAsideCorruptFile(CacheFile());
    }
}

void RemoteConfigService::FetchConfigs(HttpFields attributes) {
    // Set even without an address, so that the next `BeginFrame` still raises the event.
    _isFetching = true;
    if (_address.empty()) return;
    attributes.emplace(attributes.begin(), "environment", _environment);
    _call = App().Shared<HttpClient>().Get(
        {.url = _address, .query = std::move(attributes), .timeLimit = TimeLimit, .sizeLimit = SizeLimit});
}

void RemoteConfigService::BeginFrame() {
    if (!_isFetching || (_call && !_call->isDone)) return;
    // The flag and the call are cleared before the event is raised, so a listener can start
    // another fetch from it.
    _isFetching = false;
    if (const auto call = std::exchange(_call, nullptr)) Accept(call->response);
    _fetchCompleted.Raise(_origin);
}

void RemoteConfigService::Accept(const HttpResponse& response) {
    if (response.result != HttpResponse::Result::Success) return Warn(response.error);
    JsonNode values = ReadValues(response.body);
    if (!values) return Warn("The answer is not a JSON object");

    // Reached only after both checks, so a failed fetch leaves values and origin alone. A failed
    // write costs only the cached copy.
    _values = std::move(values);
    _origin = Origin::Remote;
    if (WriteFile(CacheFile(), response.body) != WriteResult::Done) Warn("The answer could not be kept for next time");
}

void RemoteConfigService::Warn(std::string_view problem) {
    Log::Warning("[RemoteConfigService] {}", problem);
}

}  // namespace Engine
