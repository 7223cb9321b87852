/*
 * Makes a uniquely named folder under the system's temporary path, and deletes it with its
 * contents when the object goes.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    // `mkdtemp` writes the chosen name into `pattern` itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
