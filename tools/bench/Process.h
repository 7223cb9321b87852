#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

/// Another program, whose output is read line by line. It is ended with this object.
class Process final {
public:
    /// `settings` ("NAME=VALUE") hold over this process's environment.
    explicit Process(std::vector<std::string> command, std::vector<std::string> settings = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for a line that begins with `word`, and gives the rest of it. Throws, quoting the program's last line, if
    /// it ends first.
    std::string AwaitLine(const std::string& word);

    /// Gives the program as long as `seconds` to end by itself, so that whatever it started is ended by it.
    void AwaitEnd(double seconds);

    /// The file of that name in this program's folder.
    static std::string Beside(const std::string& name);

private:
    std::string _program;
    pid_t _id = 0;
    std::FILE* _output = nullptr;
};

}  // namespace Bench
