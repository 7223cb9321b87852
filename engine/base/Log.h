#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/Event.h"

/// The app's log, written to standard error. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Raised for every line, for drivers and tests.
Event<Level, std::string_view>& Written();

/// Stops or resumes the copy on standard error; `Written` is raised all the same.
void SetPrinting(bool printing);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// How log lines spell a switch.
constexpr std::string_view Text(bool value) {
    return value ? "True" : "False";
}

}  // namespace Engine::Log
