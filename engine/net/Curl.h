#pragma once

// Private to engine/net: libcurl's header and functions.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace Engine {

/// The functions that we use. libcurl and the security libraries that it needs start up so slowly that, were they
/// linked, the app would take a tenth longer to open, so they are loaded for the first request.
class CurlFunctions final {
public:
#define CURL_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    CURL_FUNCTION(curl_easy_cleanup);
    CURL_FUNCTION(curl_easy_escape);
    CURL_FUNCTION(curl_easy_getinfo);
    CURL_FUNCTION(curl_easy_init);
    CURL_FUNCTION(curl_easy_setopt);
    CURL_FUNCTION(curl_easy_strerror);
    CURL_FUNCTION(curl_free);
    CURL_FUNCTION(curl_global_cleanup);
    CURL_FUNCTION(curl_global_init);
    CURL_FUNCTION(curl_multi_add_handle);
    CURL_FUNCTION(curl_multi_cleanup);
    CURL_FUNCTION(curl_multi_info_read);
    CURL_FUNCTION(curl_multi_init);
    CURL_FUNCTION(curl_multi_perform);
    CURL_FUNCTION(curl_multi_poll);
    CURL_FUNCTION(curl_multi_remove_handle);
    CURL_FUNCTION(curl_slist_append);
    CURL_FUNCTION(curl_slist_free_all);
#undef CURL_FUNCTION

private:
    static void* Find(const char* name);
};

/// The first call is slow, and throws `std::runtime_error` when the library is missing.
const CurlFunctions& Curl();

}  // namespace Engine
