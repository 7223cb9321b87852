#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"

namespace Engine {

/// Texts by name: headers, or the parameters of a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// Added to those that `url` has, escaped.
    HttpFields query;
    /// "Authorization" does not follow a redirect to another host or port.
    HttpFields headers;
    /// For the whole exchange, in real seconds.
    float timeLimit = 15;
    std::size_t sizeLimit = 1 << 20;
};

struct HttpResponse {
    enum class Result {
        Success,
        /// No whole answer: no connection, a certificate or an address that was refused, or the time limit.
        ConnectionError,
        /// An answer whose status is no success.
        ProtocolError,
        /// An answer over the size limit.
        DataProcessingError,
    };

    Result result = Result::ConnectionError;
    int status = 0;
    /// The address after redirection.
    std::string url;
    std::string body;
    /// What went wrong, in a few words.
    std::string error;
};

/// One request. Dropping it cancels the request, so a routine that is stopped while it waits leaves nothing behind:
///
///     const auto call = App().Shared<HttpClient>().Get({.url = url});
///     while (!call->isDone) co_await NextFrame();
struct HttpCall {
    bool isDone = false;
    HttpResponse response;
};

/// Makes requests without ever waiting for the network: `App().Shared<HttpClient>()`. It speaks http and https alone,
/// in redirects too, and verifies certificates.
class HttpClient final : public Service {
public:
    HttpClient();
    ~HttpClient() override;

    /// Done on a later frame, however it goes.
    [[nodiscard]] std::shared_ptr<const HttpCall> Get(const HttpRequest& request);

    void BeginFrame() override;

private:
    struct Transfer;

    /// libcurl's multi handle.
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeForUrl(const std::string& text);

/// Whether `address` begins with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view address);

/// Whether the host of a web address is this machine: "localhost", 127.0.0.0/8 or [::1].
bool IsLoopbackAddress(std::string_view address);

}  // namespace Engine
