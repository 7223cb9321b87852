#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/Texels.h"

namespace Engine {

/// The work of turning one picture file into mipmaps, done by whichever thread gets to it first.
class DecodeJob final {
public:
    /// `size` is the picture's, as far as is known, and orders the work.
    explicit DecodeJob(std::filesystem::path file, Vec2i size = {0, 0}) : _file(std::move(file)), _size(size) {}

    const std::filesystem::path& File() const { return _file; }
    Vec2i Size() const { return _size; }
    /// Does the work, or waits for the thread that is doing it.
    void Finish();
    bool IsFinished() const { return _finished; }
    /// Finishes, and hands the mipmaps over; none when the file is missing or damaged.
    std::vector<Texels> TakeLevels();

private:
    std::filesystem::path _file;
    Vec2i _size;
    std::vector<Texels> _levels;
    std::once_flag _once;
    std::atomic<bool> _finished = false;
};

/// Threads that finish jobs in the background, the largest waiting first, so that a scene's last picture is not a
/// large one begun late. They start with the first job, and skip a job that nobody holds.
class TextureDecoder final {
public:
    void Add(const std::shared_ptr<DecodeJob>& job);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<std::weak_ptr<DecodeJob>> _jobs;
    /// Last, so that they have ended before the rest goes.
    std::vector<std::jthread> _workers;
};

}  // namespace Engine
