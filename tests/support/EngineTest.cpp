/*
 * Collects the log of a test and runs an application for it. The log is bound before the
 * application starts and judged after it has gone, so errors from its start and its shutdown count
 * too.
 */
#include "tests/support/EngineTest.h"

#include <iostream>

#include "engine/scene/SceneTree.h"

namespace Testing {

LoggedTest::LoggedTest() {
    Log::SetPrinting(false);
    Log::Written().Bind(*this, [this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == Log::Level::Warning) _warnings.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
}

LoggedTest::~LoggedTest() {
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
    if (!HasFailure()) return;
    constexpr std::size_t shown = 40;
    std::cerr << "The end of the log:\n";
    // At most the last 40 lines: with 100 it starts at 60, with 10 at 0, where a plain subtraction
    // would wrap.
    for (std::size_t i = _lines.size() - std::min(shown, _lines.size()); i < _lines.size(); ++i) {
        std::cerr << "  " << _lines[i] << '\n';
    }
}

int LoggedTest::Logged(std::string_view text) const {
    return int(std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

bool LoggedTest::TakeErrors(std::string_view text) {
    return std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != line.npos; }) > 0;
}

EngineTest::EngineTest()
    : _options{.name = "Tintlings", .dataFolder = _dataFolder.Path(), .headless = true, .seed = 1} {
    Restart();
}

void EngineTest::Restart() {
    // The old application ends before the new one is made, as both use the same data folder.
    // Pointers into it, such as the last _scene, are dead from here.
    _app.reset();
    _app = std::make_unique<Application>(_options);
    _scene = &_app->Scenes().CreateScene("Test");
    _scene->Activate();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _app->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // Counts 60 frames to a second, so 0.5 gives 30.
    RunFrames(int(std::lround(seconds * 60)));
}

}  // namespace Testing
