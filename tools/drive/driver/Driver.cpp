/*
 * Plays the app from outside as a user would, by queueing touches and running frames until
 * something is seen to happen. Waits and gestures go through Frame(), which is where the app moves
 * on, the pace is kept and a per-frame hook is called. Targets are turned into screen positions
 * just before they are touched. What goes wrong comes out as a DriveError, with the current scenes
 * and states if a wait ran out of time.
 */
#include "tools/drive/driver/Driver.h"

#include "app/content/Content.h"
#include "app/core/Data/ActivityFrame.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"

namespace TL::Drive {
namespace {

constexpr int FramesPerSecond = 60;

ApplicationOptions Headless(ApplicationOptions options) {
    options.headless = true;
    return options;
}

/// Were the monkey to press these as often as anything else, it would leave every scene as soon as it came.
bool IsWayOut(const Target& target) {
    const std::string& name = target.object->_name;
    return name == "Button-Back" || name == "Button-Archive" || name == "Button-Parents" || name.starts_with("Nav-");
}

}  // namespace

// The monkey draws from its own generator, seeded one above the app's, so its choices do not use
// up the app's random numbers.
Driver::Driver(ApplicationOptions options, Pace pace) : _monkeyRandom(options.seed.value_or(1) + 1), _pace(pace) {
    // Bound before the app starts, so messages from the start are kept and counted too.
    Log::Written().Bind(*this, [this](Log::Level level, std::string_view line) {
        _log.emplace_back(line);
        if (level == Log::Level::Error) ++_errorCount;
    });
    if (_pace == Pace::Virtual) options = Headless(std::move(options));
    _app = StartApp(std::move(options));
}

Driver::~Driver() {
    // Ends the app while the driver's other members still exist, since what it logs on closing is
    // still written to them.
    _app.reset();
}

// --- Waiting

void Driver::Frame() {
    // Checked before the frame, so an app that has ended is not run again.
    if (_app->ExitCode()) throw DriveError("the app has ended");
    _runFrame ? _runFrame() : _app->RunFrame();
    if (_pace == Pace::Live) _app->WaitForNextFrame();
    if (_everyFrame) _everyFrame();
}

void Driver::Wait(float seconds) {
    if (_pace == Pace::Live) {
        for (const double end = _app->Time() + seconds; _app->Time() < end;) Frame();
        return;
    }
    // On virtual time a wait is a number of frames: 0.05 s is 3 and 2.5 s is 150. Less than half a
    // frame rounds to none.
    for (long frames = std::lround(seconds * FramesPerSecond); frames > 0; --frames) Frame();
}

void Driver::Await(const std::string& what, const std::function<bool()>& done, float seconds) {
    // The condition is tested first, so one that already holds costs no frame, and one that comes
    // true on the last frame still counts. The deadline is by the app's clock.
    for (const double deadline = _app->Time() + seconds; !done(); Frame()) {
        if (_app->Time() < deadline) continue;
        std::string situation;
        for (const auto& names : {Scenes(), States()}) {
            for (const std::string& name : names) situation += " " + name;
        }
        throw DriveError(fmt::format("waited {} s for {}; now in{}", seconds, what, situation));
    }
}

void Driver::AwaitScene(const std::string& name) {
    Await("the scene " + name, [&] { return InScene(name) && !IsLoading(); });
    Frame();  // Loading-complete has now been heard.
}

// Waits until the target takes taps and has moved less than one unit between two checks, so a
// button that is still sliding in is not pressed too early. A target that is not ready counts as
// (-1, -1). Two of those in a row are also close together, which is why x must not be negative.
void Driver::AwaitObject(const std::string& target) {
    Vec2 last{-1, -1};
    Await("the object " + target, [&] {
        const Vec2 place = TakesTaps(target) ? Locate(target) : Vec2(-1, -1);
        return glm::distance(place, std::exchange(last, place)) < 1 && place.x >= 0;
    });
}

void Driver::AwaitLog(const std::string& text) {
    Await("the log line " + text, [&] {
        // The cursor moves past each line read, so a line is matched once and the next call goes
        // on behind it. Lines logged before the call count if they have not been read yet.
        while (_logCursor < _log.size()) {
            if (_log[_logCursor++].find(text) != std::string::npos) return true;
        }
        return false;
    });
}

void Driver::AwaitState(const std::string& name) {
    Await("the state " + name, [&] { return InState(name); });
}

void Driver::Open(const std::string& record) {
    AssetReference scene;
    try {
        scene = _app->Assets().LoadNow<World::DataConfigActivity>(record)->sceneAssetReference();
    } catch (const DataError& error) {
        throw DriveError(error.what());
    }
    if (!scene.IsValid()) throw DriveError("the record " + record + " names no scene");

    auto& activityData = _app->Shared<World::ActivityData>();
    // Waits for a scene that has finished loading and has a type before launching from it.
    Await("a scene to launch from",
          [&] { return !IsLoading() && activityData.activeSceneType() != World::ContentType::None; });
    World::LaunchActivity(activityData, _app->Shared<SceneChannels>().sceneLoad, record, scene);
    Frame();
}

// --- Touching

void Driver::Down(int finger, const std::string& target) {
    _app->GetInput().QueuePress(finger, Locate(target));
    Frame();
}

void Driver::Move(int finger, const std::string& target) {
    _app->GetInput().QueueMove(finger, Locate(target));
    Frame();
}

void Driver::Up(int finger) {
    _app->GetInput().QueueRelease(finger);
    Frame();
}

// The finger is down for two frames and the release gets a third.
void Driver::Tap(const std::string& target) {
    Down(0, target);
    Frame();
    Up(0);
}

void Driver::Drag(const std::vector<std::string>& targets) {
    if (targets.size() < 2) throw DriveError("a drag needs at least two targets");
    std::vector<Vec2> route;
    route.reserve(targets.size());
    // The whole route is found before the finger goes down, because the drag itself may move the
    // targets.
    for (const std::string& target : targets) route.push_back(Locate(target));

    Down(0, targets.front());
    for (std::size_t i = 1; i < route.size(); ++i) Slide(0, route[i - 1], route[i], 12);
    // Holds the finger still for a moment before letting go, so the release does not come in full
    // motion.
    Wait(0.05f);
    Up(0);
}

void Driver::Slide(int finger, Vec2 from, Vec2 to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        // Leaves out `from`, where the finger already is, and lands exactly on `to` in the last
        // frame.
        _app->GetInput().QueueMove(finger, glm::mix(from, to, float(frame) / float(frames)));
        Frame();
    }
}

void Driver::Monkey(float seconds, const std::function<void()>& everyFrame) {
    RandomSource& random = _monkeyRandom;
    Input& input = _app->GetInput();
    // Mostly on something that reacts, as a child's finger would be.
    const auto somewhere = [&] {
        std::vector<Target> targets = random.Float() < 0.7f ? Targets() : std::vector<Target>();
        // If ways out were the only targets, the list is now empty and the touch falls anywhere on
        // the screen.
        if (std::ranges::any_of(targets, IsWayOut) && random.Float() < 0.95f) std::erase_if(targets, IsWayOut);
        Vec2 place{random.Float(), random.Float()};
        if (!targets.empty()) {
            const Target& target = targets[random.Int(0, int(targets.size()))];
            // Stays within the middle 70% of the target, as `place` minus a half reaches from -0.5
            // to 0.5.
            place = glm::clamp(target.centre + (place - 0.5f) * target.size * 0.7f, 0.f, 1.f);
        }
        // Targets count y from the top and the input from the bottom, so 0.25 becomes 0.75 of the
        // height.
        return Vec2(place.x, 1 - place.y) * _app->ScreenSize();
    };

    _everyFrame = everyFrame;
    for (const double end = _app->Time() + seconds; _app->Time() < end;) {
        const Vec2 start = somewhere();
        input.QueuePress(0, start);
        const float gesture = random.Float();
        if (random.Float() < 0.15f) input.QueuePress(random.Int(1, 3), somewhere());
        // About a third of the touches slide and a tenth are held. The rest run no frame before
        // the release, so press and release reach the app together.
        if (gesture < 0.35f) {
            Slide(0, start, somewhere(), random.Int(1, 25));
        } else if (gesture < 0.45f) {
            Wait(random.Float(0.2f, 1.5f));
        }
        if (random.Float() < 0.02f) input.QueueCancelAll();
        input.QueueRelease(0);
        for (const int extra : {1, 2}) {
            // An extra finger may stay down into the next gestures, which mixes touches that
            // overlap.
            if (random.Float() < 0.6f) input.QueueRelease(extra);
        }
        Wait(random.Float() < 0.1f ? random.Float(1, 5) : random.Float(0.04f, 0.4f));
    }
    // Lifts what may still be down and gives the app a few frames to take it in before the hook is
    // removed.
    for (const int extra : {1, 2}) input.QueueRelease(extra);
    Wait(0.1f);
    _everyFrame = {};
}

// --- Looking

void Driver::Shot(const std::filesystem::path& file) {
    if (WriteFile(file, _app->GetGraphics().Screenshot().EncodePng()) != WriteResult::Done) {
        throw DriveError(file.string() + " cannot be written");
    }
}

}  // namespace TL::Drive
