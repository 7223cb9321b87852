/*
 * Makes the pipe and keeps a thread that opens it for writing when a reader has waited too long.
 * The destructor wakes that thread and joins it.
 */
#include "tests/support/NamedPipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

NamedPipe::NamedPipe(std::filesystem::path path, std::chrono::milliseconds patience) : _path(std::move(path)) {
    std::filesystem::create_directories(_path.parent_path());
    if (mkfifo(_path.c_str(), 0666) != 0) throw std::runtime_error("No named pipe could be made.");
    _watch = std::thread(&NamedPipe::LetGo, this, patience);
}

NamedPipe::~NamedPipe() {
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, so that the thread cannot check it and then miss the notice.
        _ending = true;
    }
    _ended.notify_all();
    _watch.join();
}

void NamedPipe::LetGo(std::chrono::milliseconds patience) {
    std::unique_lock lock(_mutex);
    const auto isEnding = [this] { return _ending; };
    for (auto wait = patience; !_ended.wait_for(lock, wait, isEnding); wait = std::chrono::milliseconds(100)) {
        std::error_code gone;
        // The path may be gone by now, or hold an ordinary file, which would open without any
        // reader.
        if (!std::filesystem::is_fifo(std::filesystem::symlink_status(_path, gone))) continue;
        // Opening to write without waiting succeeds only while a reader is there, which then reads the end at once.
        const int writer = open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer < 0) continue;
        _waitedOn = true;
        close(writer);
    }
}

}  // namespace Testing
