/*
 * Makes HTTP requests over one libcurl multi handle that moves forward only when `BeginFrame`
 * runs, so callers poll an `HttpCall` instead of blocking. `Get` wraps each request in a
 * `Transfer`, which either attaches a curl handle or records why the request is refused.
 * `BeginFrame` drops the transfers whose caller has let go, lets curl work, and hands finished
 * responses over. Refused requests take the same way out, so callers see one kind of ending. The
 * address helpers at the end need no client.
 */
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/net/Curl.h"

namespace Engine {

namespace {

constexpr const char* WebProtocols = "http,https";
constexpr long MostRedirects = 8;

std::string FullAddress(const HttpRequest& request) {
    std::string address = request.url;
    for (const auto& [name, value] : request.query) {
        address += address.find('?') == address.npos ? '?' : '&';
        address += EscapeForUrl(name) + '=' + EscapeForUrl(value);
    }
    return address;
}

/// Why the request must not be sent; empty when it may be.
std::string Objection(const HttpRequest& request) {
    if (!IsWebAddress(request.url)) return "Only http and https addresses are opened";
    if (App().Options().network == Network::Offline) return "The network is switched off";
    for (const auto& [name, value] : request.headers) {
        // Header text goes out as it is given, so a line break would end this header and begin
        // another.
        if ((name + value).find_first_of("\r\n") != name.npos) return "A header holds a line break";
    }
    return {};
}

/// Four numbers from 0 to 255, the first of them 127.
bool IsLoopbackIpv4(std::string_view host) {
    unsigned first = 0;
    for (int index = 0; index < 4; ++index) {
        const auto dot = host.find('.');
        // The dot must be missing in the fourth part and in no other: "127.1" fails at index 1,
        // and "127.0.0.1.5" at index 3.
        if ((dot == host.npos) != (index == 3)) return false;
        const std::string_view part = host.substr(0, dot);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // An empty part fails in `from_chars`, "1a" stops short of the part's end, "0127" is too
        // long and "256" is out of range.
        if (part.size() > 3 || error != std::errc() || end != part.data() + part.size() || value > 255) return false;
        if (index == 0) first = value;
        host.remove_prefix(index == 3 ? host.size() : dot + 1);
    }
    return first == 127;
}

}  // namespace

// One request with its curl handles and the response as it grows. Curl keeps a pointer to it for
// `Receive`, so it must not move in memory; the vector therefore holds it by `unique_ptr`.
struct HttpClient::Transfer {
    Transfer(CURLM* owner, const HttpRequest& request) : multi(owner), sizeLimit(request.sizeLimit) {
        response.url = FullAddress(request);
        // With an objection `easy` stays null, and the response keeps its default result,
        // `ConnectionError`.
        response.error = Objection(request);
        if (response.error.empty()) Start(request);
    }

    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up, and the header list
        // goes last because curl uses it without copying it.
        if (easy) Curl().curl_multi_remove_handle(multi, easy);
        Curl().curl_easy_cleanup(easy);
        Curl().curl_slist_free_all(headers);
    }

    void Start(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            headers = Curl().curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        easy = Curl().curl_easy_init();
        Curl().curl_easy_setopt(easy, CURLOPT_URL, response.url.c_str());
        Curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebProtocols);
        Curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Curl takes 0 as no limit at all, so a limit of 0.0004 s, which truncates to 0 ms, is
        // raised to 1 ms.
        Curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeLimit * 1000)));
        Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling would wait for a name look-up that is under way.
        Curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Curl().curl_multi_add_handle(multi, easy);
    }

    // Curl calls this for each piece of the body while `curl_multi_perform` runs; the unnamed size
    // is always 1. The check comes before the append, so the body never outgrows the limit: with a
    // limit of 1000 and 900 bytes held, 100 more fit and 101 end the transfer with
    // `CURLE_WRITE_ERROR`.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + count > transfer.sizeLimit) return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(bytes, count);
        return count;
    }

    // Turns curl's verdict into a result. The status stays 0 if no answer came, and the address is
    // copied because curl's text lives only as long as the handle.
    void Conclude(CURLcode code) {
        long status = 0;
        char* url = nullptr;
        Curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        Curl().curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
        response.status = int(status);
        if (url) response.url = url;

        using enum HttpResponse::Result;
        // Tested before the general failure, since this code comes from `Receive` refusing more
        // bytes. Only this case clears the body; an error page that came with a 404 is kept.
        if (code == CURLE_WRITE_ERROR) {
            response.result = DataProcessingError;
            response.error = "The answer is too large";
            response.body.clear();
        } else if (code != CURLE_OK) {
            response.result = ConnectionError;
            response.error = Curl().curl_easy_strerror(code);
        } else if (status / 100 != 2) {
            response.result = ProtocolError;
            response.error = "HTTP status " + std::to_string(status);
        } else {
            response.result = Success;
        }
        concluded = true;
    }

    CURLM* multi;
    std::size_t sizeLimit;
    /// Null for a request that was never sent.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool concluded = false;
    // Weak, so that the caller alone keeps the call alive and its expiry can serve as the
    // cancellation.
    std::weak_ptr<HttpCall> call;
};

HttpClient::HttpClient() {
    Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = Curl().curl_multi_init();
}

HttpClient::~HttpClient() {
    // Each transfer detaches itself from `_multi` as it is destroyed, so all must go while that
    // handle still exists.
    _transfers.clear();
    Curl().curl_multi_cleanup(_multi);
    Curl().curl_global_cleanup();
}

std::shared_ptr<const HttpCall> HttpClient::Get(const HttpRequest& request) {
    const auto call = std::make_shared<HttpCall>();
    // Refused requests are queued too, and finish in the next `BeginFrame`. No caller's code sees
    // a call that is done on return.
    _transfers.emplace_back(std::make_unique<Transfer>(_multi, request))->call = call;
    return call;
}

void HttpClient::BeginFrame() {
    // Cancels before any work is done. It also lets the hand-over below lock `call` without a
    // test, as no caller's code runs on this thread in between.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->call.expired(); });
    if (_transfers.empty()) return;

    // Virtual frames take next to no time, and would race through minutes before the nearest server could answer.
    if (App().Options().headless) Curl().curl_multi_poll(_multi, nullptr, 0, 1, nullptr);

    int count = 0;
    Curl().curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = Curl().curl_multi_info_read(_multi, &count)) {
        // Matches by handle; a refused transfer has a null one, which no message carries. Removal
        // waits until the messages are read.
        for (const auto& transfer : _transfers) {
            if (transfer->easy == message->easy_handle) transfer->Conclude(message->data.result);
        }
    }

    std::erase_if(_transfers, [](const auto& transfer) {
        if (transfer->easy && !transfer->concluded) return false;
        *transfer->call.lock() = {true, std::move(transfer->response)};
        return true;
    });
}

std::string EscapeForUrl(const std::string& text) {
    const CurlFunctions& curl = Curl();
    // The buffer is curl's own allocation and has to be released by `curl_free`; a null result
    // becomes an empty string.
    const std::unique_ptr<char, decltype(curl.curl_free)> escaped(
        curl.curl_easy_escape(nullptr, text.data(), int(text.size())), curl.curl_free);
    return escaped ? escaped.get() : "";
}

bool IsWebAddress(std::string_view address) {
    const auto beginsWith = [&](std::string_view scheme) {
        // Only the address is lowered, so schemes must be passed in lower case. An address shorter
        // than the scheme compares unequal.
        return std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return beginsWith("http://") || beginsWith("https://");
}

bool IsLoopbackAddress(std::string_view address) {
    const auto schemeEnd = address.find("://");
    if (!IsWebAddress(address) || schemeEnd == address.npos) return false;
    std::string_view authority = address.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Whatever comes before an "@" names a user, not the host.
    if (const auto at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);

    std::string host;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        // After the bracket only a port may follow, so "[::1]x" is refused. The brackets stay in
        // `host` for the comparison below.
        if (close == authority.npos || (close + 1 < authority.size() && authority[close + 1] != ':')) return false;
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Compares text alone; no name is looked up.
    return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace Engine
