/*
 * Loads libcurl on first use and looks up each function by name.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

void* CurlFunctions::Find(const char* name) {
    // The only version that there has been of its interface.
    constexpr const char* file = "libcurl.so.4";
    void* library = dlopen(file, RTLD_LAZY);
    if (!library) throw std::runtime_error(fmt::format("Nothing can be fetched without {}", file));
    if (void* function = dlsym(library, name)) return function;
    throw std::runtime_error(fmt::format("Nothing can be fetched without libcurl's {}", name));
}

const CurlFunctions& Curl() {
    // Built once, even when threads race here; if that throws, the next call tries again.
    static const CurlFunctions functions;
    return functions;
}

}  // namespace Engine
