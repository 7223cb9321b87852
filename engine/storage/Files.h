#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class WriteResult { Done, InputOutputFailure, PermissionFailure };

/// Nothing when the file is missing or cannot be read, or is no plain file but a folder, a named pipe or a device.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes to a temporary name, flushes and renames, so the file is always whole. Makes missing folders.
[[nodiscard]] WriteResult WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder, and those it is in, when it is missing. A file that stands in its place is set aside first.
void MakeFolder(const std::filesystem::path& folder);

/// Sets aside whatever stands where the file is to be written and is no plain file, such as a folder, which would
/// otherwise stop every write of it.
void MakeRoomForFile(const std::filesystem::path& path);

/// Moves an unreadable file to NAME.corrupt, or to NAME.corrupt.2 and so on when an earlier one is kept there, and logs
/// a warning.
void SetAsideCorruptFile(const std::filesystem::path& path);

}  // namespace Engine
