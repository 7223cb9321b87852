#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/assets/DataAsset.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/RandomSource.h"

namespace Engine {

class AssetLibrary;
class Graphics;
class Input;
class KeyValueFile;
class PointerEvents;
class Preferences;
class Scheduler;
class Window;
class SceneTree;

/// The app cannot run at all. The message is one sentence for its user.
class StartupError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A shared object with work to do at the start of every frame, such as delivering what another thread finished.
class Service {
public:
    virtual ~Service() = default;
    virtual void BeginFrame() = 0;
};

enum class Network { Auto, Online, Offline };

struct ApplicationOptions {
    std::string name = "App";
    std::string version = "1.0.0";
    /// Empty: the platform's folder for this app.
    std::filesystem::path dataFolder;
    /// Empty: `../share/NAME` (in lower case) from the program.
    std::filesystem::path assetFolder;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    Network network = Network::Auto;
    /// No window on screen and no audio device. Every frame lasts 1/60 s on a virtual clock, and nothing is drawn
    /// unless asked for. The region is "GB" and settings come from `settings` alone.
    bool headless = false;
    /// Headless: a frame waits for the threads that decode a video, convert its pictures or write a picture, so that it
    /// sees the same on every run. Without, it collects their work when it is done, as on a real clock.
    bool awaitsWorkers = true;
    std::optional<std::uint64_t> seed;
    std::optional<int> year;
    std::optional<std::string> region;
    /// These hold over the environment and the settings file.
    std::map<std::string, std::string> settings;
};

/// The running app: its clock, its services and its frame. One exists at a time, and a new one inherits nothing.
class Application final {
public:
    /// Throws `StartupError`.
    explicit Application(ApplicationOptions options);
    ~Application();

    /// Runs frames until the window closes, a signal asks or `Quit` is called; returns the exit code.
    int Run();
    void RunFrame();
    /// Sleeps until the next frame is due: at the display's pace while anything answers a touch, and at a fifth of it
    /// once the app is resting.
    void WaitForNextFrame();
    /// Whether nobody has touched the screen for a while and nothing moves but what goes on for ever, such as
    /// breathing, drifting and blinking, which look the same at a slower pace.
    bool IsResting() const;
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const { return _exitCode; }

    /// Whether frames are rasterised. Cameras begin rendering, and command buffers run, either way.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool IsDrawing() const { return _drawing; }

    /// The length of this frame in seconds. A long pause counts as one short frame.
    float DeltaTime() const { return _deltaTime; }
    /// The sum of all frames so far.
    double Time() const { return _time; }
    std::uint64_t FrameNumber() const { return _frameNumber; }
    RandomSource& Random() { return _random; }

    const ApplicationOptions& Options() const { return _options; }
    /// Whether a frame waits for the work of other threads; see `ApplicationOptions::awaitsWorkers`.
    bool AwaitsWorkers() const { return _options.headless && _options.awaitsWorkers; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }
    const std::filesystem::path& AssetFolder() const { return _options.assetFolder; }
    /// In pixels.
    Vec2 ScreenSize() const;
    /// The year on the device's calendar, unless `ApplicationOptions::year` says otherwise.
    int CurrentYear() const;
    /// The device's country, such as "GB"; empty when unknown.
    std::string Region() const;
    bool IsOnline() const;
    void SetNetwork(Network network) { _options.network = network; }
    /// A build setting such as "VIDEO_HOST_URL": the environment variable of that name prefixed with the app's
    /// ("TINTLINGS_VIDEO_HOST_URL"), else that member of `settings.json` in the asset folder, else empty.
    std::string Setting(const std::string& name) const;

    /// Opens an http or https address in the system's browser; refuses any other. Headless, it only raises the event.
    bool OpenLink(const std::string& address);
    Event<const std::string&> _linkOpened;

    SceneTree& Scenes() const { return *_sceneTree; }
    AssetLibrary& Assets() const { return *_assets; }
    Input& GetInput() const { return *_input; }
    PointerEvents& Pointers() const { return *_pointers; }
    Scheduler& GetScheduler() const { return *_scheduler; }
    Window& GetWindow() const { return *_window; }
    Graphics& GetGraphics() const { return *_graphics; }
    Preferences& GetPreferences() const { return *_preferences; }
    /// The save file of that name in the data folder.
    KeyValueFile& SaveFile(const std::string& name);

    /// This app's one `T`, made on first use and kept until the app ends: the home of shared data assets, and of
    /// anything that would otherwise be a static. A `DataAsset` is enabled and disabled; a `Service` is run.
    template <class T>
    T& Shared() {
        if (void* found = FindShared(typeid(T))) return *static_cast<T*>(found);
        const auto made = std::make_shared<T>();
        SharedObject entry{made};
        if constexpr (std::derived_from<T, DataAsset>) entry.asset = made.get();
        if constexpr (std::derived_from<T, Service>) entry.service = made.get();
        AddShared(typeid(T), std::move(entry));
        return *made;
    }

private:
    struct SharedObject {
        std::shared_ptr<void> object;
        DataAsset* asset = nullptr;
        Service* service = nullptr;
    };
    struct State;

    void* FindShared(std::type_index type) const;
    void AddShared(std::type_index type, SharedObject entry);
    void AdvanceClock();

    ApplicationOptions _options;
    RandomSource _random;
    bool _drawing;
    float _deltaTime = 0;
    double _time = 0;
    double _lastTouched = 0;
    std::uint64_t _frameNumber = 0;
    std::optional<int> _exitCode;

    std::unique_ptr<Window> _window;
    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<State> _state;
    std::unique_ptr<Input> _input;
    std::unique_ptr<PointerEvents> _pointers;
    std::unique_ptr<AssetLibrary> _assets;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<SceneTree> _sceneTree;
};

/// The application that is running.
Application& App();

/// The calendar year at that moment in the device's own time zone.
int LocalYear(std::chrono::system_clock::time_point moment);

}  // namespace Engine
