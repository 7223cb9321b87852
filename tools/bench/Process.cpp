/*
 * Starts a program with its output and errors joined in one pipe, which `AwaitLine` reads until
 * the wanted line comes. `_id` stays nonzero until the child is reaped: `AwaitEnd` clears it if
 * the child ends in time, and otherwise the destructor kills and reaps it.
 */
#include "tools/bench/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace Bench {

namespace {

// The pointers lead into `texts`, which must outlive them unchanged. The null marks the end of the
// list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void AddEnvironment(std::vector<std::string>& settings) {
    for (char** entry = environ; *entry; ++entry) {
        // The `=` stays in the name, so that a setting `PATHS=x` does not displace an inherited
        // `PATH=`.
        const std::string inherited = *entry, name = inherited.substr(0, inherited.find('=') + 1);
        const auto isSame = [&](const std::string& setting) { return setting.starts_with(name); };
        if (std::ranges::none_of(settings, isSame)) settings.push_back(inherited);
    }
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> settings) : _program(command.front()) {
    AddEnvironment(settings);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe could be made.");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates lose the close-on-exec flag, so the child keeps these two streams while the
    // pipe's own ends close.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&_id, _program.c_str(), &actions, nullptr, PointersTo(command).data(),
                                   PointersTo(settings).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, `fgets` would never see the end of the child's
    // output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error(_program + " cannot be run.");
    }
    _output = fdopen(ends[0], "r");
}

Process::~Process() {
    if (_id != 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    std::fclose(_output);
}

void Process::AwaitEnd(double seconds) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
         std::chrono::steady_clock::now() < end;) {
        if (waitpid(_id, nullptr, WNOHANG) == _id) {
            // Once reaped, the number may pass to another process, so the destructor must not
            // signal it.
            _id = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string Process::AwaitLine(const std::string& word) {
    char line[1024] = {};
    while (std::fgets(line, sizeof line, _output)) {
        // The result keeps its newline, as `fgets` does. At the end of the output the buffer still
        // holds the last line, for the message below.
        if (std::string_view(line).starts_with(word)) return line + word.size();
    }
    throw std::runtime_error(_program + " ended early: " + line);
}

std::string Process::Beside(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace Bench
