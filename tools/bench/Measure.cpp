/*
 * Times work by wall clock or by thread CPU time, makes temporary folders, and replaces the global
 * `new` and `delete` of the program. The count behind `AllocationCount` is kept per thread and
 * never reset, so a caller subtracts two readings taken on the same thread.
 */
#include "tools/bench/Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass here for running out of memory, so at least
    // one byte is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

// Inlined, these would look to the compiler like `free` on what `new` gave.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

double SecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BusySecondsFor(const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1 - 0.8 = 0.2.
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

std::vector<double> BestOfInterleaved(int rounds, const std::vector<std::function<void()>>& pieces) {
    std::vector<double> best(pieces.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < pieces.size(); ++i) best[i] = std::min(best[i], SecondsFor(pieces[i]));
    }
    return best;
}

std::size_t AllocationCount() {
    return allocations;
}

ScratchFolder::ScratchFolder() {
    // `mkdtemp` writes the final name over the X's, so it needs this writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "tintlings-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Bench
