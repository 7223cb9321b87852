#include "engine/platform/Window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps memory in its globals for good. Were it unloaded, that would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Engine {
namespace {

constexpr int MouseFinger = -1;
/// Without a GPU, Mesa's driver splits every draw over this many threads; by itself it takes one for every core.
/// Measured at 1280x720, a frame drawn whole takes about 50 ms of one thread's time, and the threads beyond the second
/// add more in handing out the work than they save in time: left alone, the title cost 1.1 cores with two threads and
/// the same with four, while one thread could not keep up with a finger that pans the hub.
constexpr const char* DriverThreads = "2";

/// `share` runs from 0 to 1 from the top left corner.
Vec2 ToScreen(Vec2 share, Vec2i size) {
    return Vec2(share.x, 1 - share.y) * Vec2(size);
}

bool IsPretendDisplay(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

Window::Window(const ApplicationOptions& options)
    : _title(options.name), _size(options.size), _fullscreen(options.fullscreen), _headless(options.headless) {
    // Changing the environment while another thread reads it can crash that thread, and the video decoder's network
    // code reads it for proxies: so this is done now, before any decoder runs, even where the context comes later.
    PickDriverThreads();
    if (!_headless) StartVideo();
}

Window::~Window() {
    Close();
}

void Window::RequireContext() {
    if (!_context) Open();
}

void Window::Fail(std::string_view what) {
    const StartupError error(fmt::format("{} cannot start because {}.", _title, what));
    Close();
    throw error;
}

void Window::PickDriverThreads() {
    setenv("LP_NUM_THREADS", DriverThreads, 0);
}

void Window::StartVideo() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Headless, nobody polls for the event that SDL would turn SIGTERM into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _headless ? "1" : "0");
    if (_headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    // Finding no display, SDL falls back on one that nobody can see.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (IsPretendDisplay(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        Fail("there is no display to open a window on");
    }
}

/// Opening the window and its context takes as long as the rest of the start, so it waits until something is drawn or
/// uploaded; by then the first pictures are being decoded.
void Window::Open() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    _hasLostPicture = true;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    _keepsPicture = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    if (_headless) return;

    if (!_icon.empty()) SetIcon(_iconSize, _icon.data());

    SDL_SetWindowMinimumSize(_window, 320, 240);
    SDL_GL_SetSwapInterval(1);
    SDL_GL_GetDrawableSize(_window, &_size.x, &_size.y);
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    if (!_window) return;
    // Swapping a window that nobody can see hands nothing to the driver, which would then keep every frame's draws.
    glFlush();
    SDL_GL_SwapWindow(_window);
}

bool Window::PollEvents(Input& input) {
    if (_headless) return true;
    bool goOn = true;
    Vec2i points{1, 1};  // Mouse positions are in points, which on a dense display are not pixels.
    if (_window) SDL_GetWindowSize(_window, &points.x, &points.y);
    const auto mouseAt = [&](int x, int y) { return ToScreen(Vec2(x, y) / Vec2(points), _size); };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        const auto finger = [&] { return int(event.tfinger.fingerId & INT32_MAX); };
        const auto fingerAt = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}, _size); };
        switch (event.type) {
            case SDL_QUIT: goOn = false; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.QueueCancelAll();
                // The window system may have thrown away what the window showed, which then has to be shown again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    _hasLostPicture = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                input.QueuePress(MouseFinger, mouseAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: input.QueueMove(MouseFinger, mouseAt(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) input.QueueRelease(MouseFinger);
                break;
            case SDL_FINGERDOWN: input.QueuePress(finger(), fingerAt()); break;
            case SDL_FINGERMOTION: input.QueueMove(finger(), fingerAt()); break;
            case SDL_FINGERUP: input.QueueRelease(finger()); break;
            default: break;
        }
    }
    if (_window) SDL_GL_GetDrawableSize(_window, &_size.x, &_size.y);
    _size = glm::max(_size, 1);
    return goOn;
}

void Window::SetSize(Vec2i size) {
    if (_headless || !_window) {
        _size = glm::max(size, 1);
        return;
    }
    Vec2i points, pixels;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    const Vec2i wanted = size * glm::max(points, 1) / glm::max(pixels, 1);
    SDL_SetWindowSize(_window, wanted.x, wanted.y);
}

bool Window::IsMinimised() const {
    return !_headless && _window && (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(Vec2i size, const unsigned char* pixels) {
    if (_headless) return;
    if (!_window) {
        _iconSize = size;
        _icon.assign(pixels, pixels + std::size_t(size.x) * size.y * 4);
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

std::vector<std::string> Window::PreferredLocales() {
    std::vector<std::string> names;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        names.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language);
    }
    SDL_free(locales);
    return names;
}

std::string Window::DataFolderFor(const std::string& appName) {
    char* path = SDL_GetPrefPath("", appName.c_str());
    std::string folder = path ? path : "";
    SDL_free(path);
    return folder;
}

bool Window::OpenInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace Engine
