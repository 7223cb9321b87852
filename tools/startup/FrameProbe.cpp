// Preloaded into a program, this prints a line for each frame that it presents, from the first that is not blank. The
// program that is timed thus needs to know nothing of it.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

/// Whether a column of the picture is all one colour. Reading it waits until the picture is drawn.
bool IsBlank() {
    std::array<Uint32, 720> column{};
    glReadPixels(640, 0, 1, column.size(), GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    return std::ranges::count(column, column[0]) == std::ssize(column);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto present = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool hasBegun = false;
    hasBegun = hasBegun || !IsBlank();
    present(window);
    if (!hasBegun) return;
    std::puts("presented");
    std::fflush(stdout);
}
