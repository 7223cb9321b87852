#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

namespace Bench {

double SecondsFor(const std::function<void()>& work);
/// The time that this thread spent running, which leaves out its waiting for a core or for another thread.
double BusySecondsFor(const std::function<void()>& work);

/// Runs the pieces of work in turn, `rounds` times over, and gives the shortest time of each in seconds. Taking turns
/// lets other load on the machine fall on all of them alike.
std::vector<double> BestOfInterleaved(int rounds, const std::vector<std::function<void()>>& pieces);

/// How often this thread has called `new` so far.
std::size_t AllocationCount();

/// A data folder that is removed with this object.
class ScratchFolder final {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Bench
