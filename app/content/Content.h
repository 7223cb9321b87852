#pragma once

#include <memory>

#include "core/Core.h"

namespace TL {

extern const char* const AppName;
extern const char* const AppVersion;

/// Makes the application, gives it all its content and starts its first scene. Throws `StartupError`.
std::unique_ptr<Application> StartApp(ApplicationOptions options);

}  // namespace TL
