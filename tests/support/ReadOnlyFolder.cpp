/*
 * Takes away the write permission of a folder, and the superuser's powers with it, until the
 * destructor gives both back.
 */
#include "tests/support/ReadOnlyFolder.h"

#include <unistd.h>

#include <exception>
#include <stdexcept>

namespace Testing {

namespace {
constexpr uid_t Nobody = 65534;
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : _folder(std::move(folder)), _usual(std::filesystem::status(_folder).permissions()) {
    using std::filesystem::perms;
    std::filesystem::permissions(_folder,
                                 perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
    if (geteuid() == 0 && seteuid(Nobody) != 0) throw std::runtime_error("The superuser could not stand down.");
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The powers come back first, since only a folder's owner or the superuser may change its
    // permissions.
    if (getuid() == 0 && seteuid(0) != 0) std::terminate();
    std::filesystem::permissions(_folder, _usual);
}

}  // namespace Testing
