#pragma once

#include <filesystem>

namespace Testing {

/// While it lasts, nothing in the folder can be added, renamed or deleted by this process. The superuser, who may
/// change anything, stands down meanwhile to a user who owns nothing.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path _folder;
    std::filesystem::perms _usual;
};

}  // namespace Testing
