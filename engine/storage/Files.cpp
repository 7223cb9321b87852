/*
 * Reads whole files, and writes by filling a temporary file beside the target and renaming it over
 * the target, so a failed write leaves the old contents in place. SetAsideCorruptFile moves an
 * entry to a free name; MakeFolder and MakeRoomForFile use it when something of the wrong kind
 * occupies a path.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Log.h"

namespace Engine {
namespace {

WriteResult FailureFor(int error) {
    // A full disk, ENOSPC, counts as an input/output failure.
    const bool refused = error == EACCES || error == EPERM || error == EROFS;
    return refused ? WriteResult::PermissionFailure : WriteResult::InputOutputFailure;
}

/// Returns 0 or the error's number.
int WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return errno;
    int error = 0;
    while (!bytes.empty() && error == 0) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A write may take only part: 4096 of 10000 bytes leaves 5904 for the next turn. An
        // interrupted call is tried again.
        if (written >= 0) bytes.remove_prefix(std::size_t(written));
        if (written < 0 && errno != EINTR) error = errno;
    }
    if (error == 0 && fsync(file) != 0) error = errno;
    // Closed even after a failure, and the earlier error is the one reported.
    if (close(file) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Opening a named pipe would wait until something wrote to it, so nothing waits.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat entry {};
    // Only regular files are read; a folder or a pipe gives no value.
    if (fstat(file, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        close(file);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    ssize_t count = 0;
    while ((count = read(file, chunk, sizeof chunk)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) bytes.append(chunk, std::size_t(count));
    }
    close(file);
    // Zero means the end was reached, so an empty file yields an empty string, while an error
    // drops what was read.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

WriteResult WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code folderError;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) return FailureFor(folderError.value());

    const std::filesystem::path temporary = path.string() + ".tmp";
    int error = WriteAndFlush(temporary, bytes);
    // The rename replaces the target in one step, and only after the contents were flushed.
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return WriteResult::Done;
    unlink(temporary.c_str());
    return FailureFor(error);
}

void SetAsideCorruptFile(const std::filesystem::path& path) {
    // A copy kept earlier may hold what a later one lacks, so none is ever replaced.
    std::filesystem::path kept = path.string() + ".corrupt";
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as a taken name. The names
    // run .corrupt, .corrupt.2, .corrupt.3.
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++number) {
        kept = fmt::format("{}.corrupt.{}", path.string(), number);
    }
    std::filesystem::rename(path, kept, error);
    Log::Warning("[Storage] {} cannot be read; {}", path.string(),
                 error ? "it could not be set aside either" : "it is kept as " + kept.filename().string());
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const auto entry = std::filesystem::status(folder, error);
    if (std::filesystem::exists(entry) && !std::filesystem::is_directory(entry)) SetAsideCorruptFile(folder);
    std::filesystem::create_directories(folder, error);
}

void MakeRoomForFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto entry = std::filesystem::status(path, error);
    // status follows links, so a link to a regular file stays where it is.
    if (std::filesystem::exists(entry) && !std::filesystem::is_regular_file(entry)) SetAsideCorruptFile(path);
}

}  // namespace Engine
