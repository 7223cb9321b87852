#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Window;

namespace Engine {

class Input;
struct ApplicationOptions;

/// The window, its OpenGL ES 3.0 context, and what else the platform tells us.
class Window final {
public:
    /// Throws `StartupError`. The window is not opened until something needs OpenGL.
    explicit Window(const ApplicationOptions& options);
    ~Window();

    /// Makes sure that there is a current OpenGL context. Throws `StartupError`.
    void RequireContext();
    void Present();
    /// Feeds touches and the mouse into `input`; false when the app is asked to end.
    bool PollEvents(Input& input);

    bool IsOpen() const { return _context != nullptr; }
    /// In pixels.
    Vec2i Size() const { return _size; }
    /// Asks for another size in pixels, which a window on screen takes when the window system allows, and one with
    /// no display at once.
    void SetSize(Vec2i size);
    bool IsMinimised() const;
    /// Whether what is drawn into the window lasts from one frame to the next, so that only what changed need be
    /// drawn again. Some drivers keep it, others give a new buffer every frame.
    bool KeepsPicture() const { return _keepsPicture; }
    /// Whether the window has lost what it was last shown since this was last asked, as when it was uncovered.
    bool TakeLostPicture() { return std::exchange(_hasLostPicture, false); }
    /// Takes rows of RGBA bytes, top first.
    void SetIcon(Vec2i size, const unsigned char* pixels);

    /// Tells a software OpenGL driver how many threads to draw with, unless the environment already does. Called as
    /// the window is made, before any thread that reads the environment runs, and by whatever measures against the
    /// app with bare OpenGL.
    static void PickDriverThreads();
    /// The user's locales, such as "en-GB", the preferred one first.
    static std::vector<std::string> PreferredLocales();
    static std::string DataFolderFor(const std::string& appName);
    static bool OpenInBrowser(const std::string& address);

private:
    void StartVideo();
    void Open();
    void Close();
    [[noreturn]] void Fail(std::string_view what);

    std::string _title;
    Vec2i _size;
    bool _fullscreen;
    bool _headless;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _hasLostPicture = false;
    bool _keepsPicture = false;
    /// Kept for the window while it is not open.
    Vec2i _iconSize;
    std::vector<unsigned char> _icon;
};

}  // namespace Engine
