#include "engine/media/FFmpeg.h"

#include <dlfcn.h>

namespace Engine {

void* FFmpegFunctions::Find(const char* name) {
    // The versions that these headers describe. A library's handle also finds what it depends on.
    for (const char* file : {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                             "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                             "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)}) {
        void* library = dlopen(file, RTLD_LAZY);
        if (!library) throw std::runtime_error(fmt::format("Videos cannot be played without {}", file));
        if (void* function = dlsym(library, name)) return function;
    }
    throw std::runtime_error(fmt::format("Videos cannot be played without FFmpeg's {}", name));
}

const FFmpegFunctions& FFmpeg() {
    static const FFmpegFunctions functions = [] {
        const FFmpegFunctions loaded;
        // Its lines would go straight to standard error, signed addresses and all.
        loaded.av_log_set_level(AV_LOG_QUIET);
        return loaded;
    }();
    return functions;
}

}  // namespace Engine
