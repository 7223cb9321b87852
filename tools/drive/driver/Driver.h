#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core.h"

namespace TL::Drive {

/// A command could not be carried out.
class DriveError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Something on screen that takes taps or has an enabled collider. Places run from 0 to 1 from the top left corner.
struct Target {
    Ref<Object> object;
    Vec2 centre{0, 0};
    Vec2 size{0, 0};
};

/// How the driven app keeps time.
enum class Pace {
    /// Headless on the virtual clock, every frame 1/60 s, as fast as frames can be run.
    Virtual,
    /// In a window, on the real clock, sleeping between frames as the app does by itself.
    Live,
};

/// Plays the real app, headless on the virtual clock, through the same input queue as a finger.
/// A target is an object's name, the end of its path ("Wheel/Red"), or "X,Y". Failures throw `DriveError`.
class Driver final : public Referable {
public:
    /// Starts the app; `options` need only the data folder, and whatever else should differ from the app's own.
    explicit Driver(ApplicationOptions options, Pace pace = Pace::Virtual);
    ~Driver() override;

    /// When set, it is called in place of `Application::RunFrame`, which it must call once.
    std::function<void()> _runFrame;

    /// Runs one line of a script and returns what it prints.
    std::string Execute(const std::string& line);

    void Wait(float seconds);
    /// Runs frames until `done`; fails, naming `what`, after `seconds`.
    void Await(const std::string& what, const std::function<bool()>& done, float seconds = 120);
    /// Until the scene is there and loading is complete.
    void AwaitScene(const std::string& name);
    /// Until the object takes taps and has stopped moving.
    void AwaitObject(const std::string& target);
    /// Until a line with this text is logged, counting from the line that the last such wait found.
    void AwaitLog(const std::string& text);
    /// Until a state machine is in the state of that name.
    void AwaitState(const std::string& name);

    void Tap(const std::string& target);
    void Drag(const std::vector<std::string>& targets);
    void Down(int finger, const std::string& target);
    void Move(int finger, const std::string& target);
    void Up(int finger);
    /// Random taps, drags, holds and extra fingers. `everyFrame` can check what must always hold.
    void Monkey(float seconds, const std::function<void()>& everyFrame = {});

    /// Launches the activity record at that address from the current scene, as a launcher would.
    void Open(const std::string& record);
    /// On a hub, once the child has control: walks by taps on the ground until the place is on screen, and taps it.
    /// Name it by its type ("Place-GameDressingUp", the first of that type) or by its record ("pathway-blue").
    void Visit(const std::string& target);

    void Shot(const std::filesystem::path& file);

    std::vector<std::string> Scenes() const;
    /// The current state of every running state machine.
    std::vector<std::string> States() const;
    std::vector<Target> Targets() const;
    bool InScene(const std::string& name) const;
    bool InState(const std::string& name) const;
    bool IsLoading() const;
    /// The first active object with that name or path ending; null when there is none.
    Object* Find(const std::string& target) const;
    /// Whether a press on the object would reach it now.
    bool TakesTaps(const std::string& target) const;
    /// A world point as an "X,Y" target.
    static std::string At(Vec2 worldPoint);

    int ErrorCount() const { return _errorCount; }

private:
    void Frame();
    Vec2 Locate(const std::string& target) const;
    void Slide(int finger, Vec2 from, Vec2 to, int frames);
    std::string List() const;

    std::vector<std::string> _log;
    std::size_t _logCursor = 0;
    int _errorCount = 0;
    RandomSource _monkeyRandom;
    std::function<void()> _everyFrame;
    Pace _pace;
    std::unique_ptr<Application> _app;
};

}  // namespace TL::Drive
