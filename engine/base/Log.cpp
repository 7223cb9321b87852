/*
 * Sends each line to standard error and then to the handlers of one event. The printer and the
 * event are both made on first use, so neither depends on the order of static initialisation.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine::Log {
namespace {

spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        spdlog::logger made("app", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %L %v");
        return made;
    }();
    return printer;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match its enumerators.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Printer().log(levels[int(level)], line);
    Written().Raise(level, line);
}

Event<Level, std::string_view>& Written() {
    static Event<Level, std::string_view> written;
    return written;
}

void SetPrinting(bool printing) {
    Printer().set_level(printing ? spdlog::level::info : spdlog::level::off);
}

}  // namespace Engine::Log
