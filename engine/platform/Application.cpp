#include "engine/platform/Application.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <unordered_map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerEvents.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float UsualFrame = 1.f / 60;
constexpr float LongestFrame = 0.1f;
constexpr float FixedStepLength = 0.02f;
/// Keeps the app asleep between frames where the display does not hold it back.
constexpr auto ShortestFrame = std::chrono::microseconds(16'000);
/// The pace of a resting app: 12.5 frames a second, near the pace at which cartoons have long been drawn. What moves
/// by itself mostly moves about a pixel a frame at it.
constexpr auto RestingFrame = 5 * ShortestFrame;
/// After a touch, whatever it set going is followed at the display's pace for this long, in seconds.
constexpr double LivelyAfterTouch = 2;
/// Blocks of this size and more, such as large pictures and the GPU's copies of them, go back to the system as soon as
/// they are freed; smaller ones, such as a video's frame or a thumbnail, are reused from the heap.
/// Left to itself, the allocator raises the bound to the largest block freed so far, and keeps every block under it.
constexpr int LeastMappedBlock = 4 * 1024 * 1024;
/// What the heap keeps free at its top rather than give back to the system at once. A driver without a GPU takes about
/// two and a half megabytes of the heap for each frame's draw state and frees them once the frame is drawn; given back,
/// they were faulted in again in every frame, at a third of the main thread's work. Setting the bound for mapped blocks
/// would otherwise fix this one at 128 KiB.
constexpr int LeastTrimmedTop = 3 * 1024 * 1024;
/// The heaps that the threads share, the main thread's among them.
constexpr int HeapsAtMost = 2;

Application* current = nullptr;

std::string WithCase(std::string text, int (*change)(int)) {
    for (char& letter : text) letter = char(change(static_cast<unsigned char>(letter)));
    return text;
}

ApplicationOptions WithFolders(ApplicationOptions options) {
    std::error_code error;
    if (options.assetFolder.empty()) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        options.assetFolder = program.parent_path().parent_path() / "share" / WithCase(options.name, std::tolower);
    }
    if (!std::filesystem::is_directory(options.assetFolder / "shaders", error)) {
        throw StartupError(fmt::format("{} cannot start because its assets are missing from {}.", options.name,
                                       options.assetFolder.string()));
    }
    if (options.dataFolder.empty()) options.dataFolder = Window::DataFolderFor(options.name);
    if (options.dataFolder.empty()) options.dataFolder = std::filesystem::temp_directory_path() / options.name;
    return options;
}

}  // namespace

struct Application::State {
    std::vector<SharedObject> shared;
    std::unordered_map<std::type_index, void*> sharedByType;
    std::map<std::string, KeyValueFile> saveFiles;
    Clock::time_point frameStart = Clock::now();
    float unsteppedTime = 0;
};

Application& App() {
    return *current;
}

Application::Application(ApplicationOptions options)
    : _options(WithFolders(std::move(options))),
      _random(_options.seed.value_or(std::chrono::system_clock::now().time_since_epoch().count())),
      _drawing(!_options.headless),
      _window(std::make_unique<Window>(_options)),
      _preferences(std::make_unique<Preferences>(_options.dataFolder)),
      _state(std::make_unique<State>()),
      _input(std::make_unique<Input>()),
      _pointers(std::make_unique<PointerEvents>()),
      _assets(std::make_unique<AssetLibrary>()),
      _scheduler(std::make_unique<Scheduler>()),
      _sceneTree(std::make_unique<SceneTree>()) {
    current = this;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LeastMappedBlock);
    mallopt(M_TRIM_THRESHOLD, LeastTrimmedTop);
    // Each heap keeps as much free at its top: with one for every thread, which of them happened to hold it swung what
    // the app holds by megabytes. With one for all, the threads that decode the first pictures waited on one another,
    // and the start took longer.
    mallopt(M_ARENA_MAX, HeapsAtMost);
#endif
    _graphics = std::make_unique<Graphics>(*_window);
    Graphics::RegisterAssets(*_assets);
    Animator::RegisterAssets(*_assets);
}

Application::~Application() {
    _sceneTree->UnloadAll();
    _assets->DisableAll();
    for (std::size_t i = _state->shared.size(); i-- > 0;) {
        if (DataAsset* asset = _state->shared[i].asset) asset->OnDisable();
    }

    // Whatever may still hold a texture goes before the graphics.
    _scheduler = std::make_unique<Scheduler>();
    _assets = std::make_unique<AssetLibrary>();
    while (!_state->shared.empty()) {
        const SharedObject last = std::move(_state->shared.back());
        _state->shared.pop_back();
        std::erase_if(_state->sharedByType, [&](const auto& entry) { return entry.second == last.object.get(); });
    }
    _graphics.reset();
    current = nullptr;
}

int Application::Run() {
    while (!_exitCode) {
        RunFrame();
        WaitForNextFrame();
    }
    return *_exitCode;
}

void Application::WaitForNextFrame() {
    // Until there is something to look at, start-up hurries through its frames, and before the window opens it does
    // not pause at all.
    if (Camera::Main() || _frameNumber > 600) {
        std::this_thread::sleep_until(_state->frameStart + (IsResting() ? RestingFrame : ShortestFrame));
    } else if (_window->IsOpen() || _options.headless) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
        std::this_thread::yield();
    }
}

bool Application::IsResting() const {
    // A pan keeps the display's pace, as does a scene that it reveals.
    return _time - _lastTouched >= LivelyAfterTouch && !AreOneOffTweensRunning() && !_graphics->HasViewMoved();
}

void Application::RunFrame() {
    AdvanceClock();
    if (!_window->PollEvents(*_input)) Quit();
    for (std::size_t i = 0; i < _state->shared.size(); ++i) {
        if (Service* service = _state->shared[i].service) service->BeginFrame();
    }
    _assets->CompleteLoads();

    _input->BeginFrame(ScreenSize());
    if (!_input->Touches().empty()) _lastTouched = _time;
    Canvas::FitAll();
    _pointers->Dispatch(*_input);

    _sceneTree->RunStarts();
    for (_state->unsteppedTime += _deltaTime; _state->unsteppedTime >= FixedStepLength;) {
        _state->unsteppedTime -= FixedStepLength;
        _scheduler->RunRoutines(Wait::Phase::FixedStep);
    }
    Collider2D::UpdateTriggers();
    _sceneTree->RunStarts();  // A scene that was activated in a fixed step is not drawn before it has started.

    _sceneTree->RunUpdates();
    _scheduler->RunCalls();
    _scheduler->RunRoutines(Wait::Phase::Update);
    UpdateTweens();
    Animator::UpdateAll();
    _sceneTree->RunLateUpdates();
    Animator::ShowFirstPoses();

    const bool rasterise = _drawing && !_window->IsMinimised();
    if (_graphics->RenderFrame(rasterise)) _window->Present();
    _graphics->UploadTextures();

    _scheduler->RunRoutines(Wait::Phase::EndOfFrame);
    _sceneTree->RunDestruction();
}

void Application::AdvanceClock() {
    const auto previous = std::exchange(_state->frameStart, Clock::now());
    const float elapsed = std::chrono::duration<float>(_state->frameStart - previous).count();
    // While nothing is shown, as when the window opens and the first pictures go up, a long frame is a usual one, so
    // that what begins in it begins as it would have at the pace of a display.
    _deltaTime = _options.headless ? UsualFrame : std::min(elapsed, Camera::Main() ? LongestFrame : UsualFrame);
    _time += _deltaTime;
    ++_frameNumber;
}

void Application::Quit(int exitCode) {
    if (!_exitCode) _exitCode = exitCode;
}

Vec2 Application::ScreenSize() const {
    return _window->Size();
}

int Application::CurrentYear() const {
    return _options.year.value_or(LocalYear(std::chrono::system_clock::now()));
}

std::string Application::Region() const {
    if (_options.region) return *_options.region;
    if (_options.headless) return "GB";
    for (const std::string& locale : Window::PreferredLocales()) {
        if (const auto dash = locale.find('-'); dash != locale.npos) return locale.substr(dash + 1);
    }
    return {};
}

bool Application::IsOnline() const {
    return _options.network == Network::Auto ? HasNetworkLink() : _options.network == Network::Online;
}

std::string Application::Setting(const std::string& name) const {
    if (const auto given = _options.settings.find(name); given != _options.settings.end()) return given->second;
    if (_options.headless) return {};
    if (const char* value = std::getenv((WithCase(_options.name, std::toupper) + "_" + name).c_str())) return value;

    const auto text = ReadFile(AssetFolder() / "settings.json");
    try {
        return text ? JsonNode::FromText(*text, "settings.json")[name].Or("") : "";
    } catch (const DataError&) {
        // The parser's own message quotes the file, which may hold a token.
        Log::Warning("[Settings] {} cannot be read from settings.json", name);
        return {};
    }
}

bool Application::OpenLink(const std::string& address) {
    // The same test as the one that decides whether a link gets a button.
    if (!IsWebAddress(address)) {
        Log::Warning("[Links] Only http and https addresses are opened");
        return false;
    }
    if (!_options.headless && !Window::OpenInBrowser(address)) {
        Log::Warning("[Links] No browser would open {}", address);
        return false;
    }
    _linkOpened.Raise(address);
    return true;
}

int LocalYear(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_year + 1900;
}

KeyValueFile& Application::SaveFile(const std::string& name) {
    return _state->saveFiles.try_emplace(name, DataFolder() / name).first->second;
}

void* Application::FindShared(std::type_index type) const {
    const auto found = _state->sharedByType.find(type);
    return found == _state->sharedByType.end() ? nullptr : found->second;
}

void Application::AddShared(std::type_index type, SharedObject entry) {
    _state->sharedByType[type] = entry.object.get();
    if (DataAsset* asset = _state->shared.emplace_back(std::move(entry)).asset) asset->OnEnable();
}

}  // namespace Engine
