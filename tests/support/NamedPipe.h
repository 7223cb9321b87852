#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Testing {

/// A named pipe, which blocks whoever opens it to read until something opens it to write. After `patience`, this
/// does that, now and then, so that a test of code that waits on the pipe fails rather than hangs.
class NamedPipe final {
public:
    explicit NamedPipe(std::filesystem::path path, std::chrono::milliseconds patience = std::chrono::seconds(3));
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    /// Whether anything was left waiting to read the pipe, and had to be let go.
    bool WasWaitedOn() const { return _waitedOn; }

private:
    void LetGo(std::chrono::milliseconds patience);

    std::filesystem::path _path;
    std::atomic<bool> _waitedOn = false;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _ending = false;
    std::thread _watch;
};

}  // namespace Testing
