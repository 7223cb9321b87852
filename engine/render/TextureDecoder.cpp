/*
 * Decodes picture files into mipmaps on worker threads, or on the thread that needs the result
 * first. The queue holds jobs weakly, from large to small, and its lock is not held while
 * decoding.
 */
#include "engine/render/TextureDecoder.h"

#include <algorithm>

namespace Engine {

void DecodeJob::Finish() {
    std::call_once(_once, [this] {
        if (const auto picture = Bitmap::Load(_file)) _levels.emplace_back().Assign(*picture);
        if (!_levels.empty()) AddMipmaps(_levels);
        // Set last, and for a failed load too, so finished does not mean that there are levels.
        _finished = true;
    });
}

std::vector<Texels> DecodeJob::TakeLevels() {
    Finish();
    return std::move(_levels);
}

void TextureDecoder::Add(const std::shared_ptr<DecodeJob>& job) {
    if (_workers.empty()) {
        // An unknown thread count is 0, which still gives one worker; 12 gives the limit of 4.
        for (unsigned i = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); i > 0; --i) {
            _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
    }
    const std::scoped_lock lock(_mutex);
    const auto pixels = [](const std::shared_ptr<DecodeJob>& job) {
        return std::int64_t(job->Size().x) * job->Size().y;
    };
    // Equal sizes keep their order of arrival.
    const auto later = std::ranges::find_if(_jobs, [&](const std::weak_ptr<DecodeJob>& waiting) {
        const auto other = waiting.lock();
        return !other || pixels(other) < pixels(job);
    });
    _jobs.insert(later, job);
    _jobAdded.notify_one();
}

void TextureDecoder::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); })) return;
        // Holding the job keeps it alive until it is finished.
        const auto job = _jobs.front().lock();
        _jobs.pop_front();
        lock.unlock();
        if (job) job->Finish();
    }
}

}  // namespace Engine
