#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/TemporaryFolder.h"

namespace Testing {

using namespace Engine;

/// A test that keeps the log, and fails on an error that it did not expect. It can own callbacks.
class LoggedTest : public ::testing::Test, public Referable {
protected:
    LoggedTest();
    ~LoggedTest() override;

    /// How many lines so far, of any level, contain `text`.
    int Logged(std::string_view text) const;
    /// Whether an error containing `text` was logged; such errors then no longer fail the test.
    bool TakeErrors(std::string_view text);

    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
};

/// A fresh headless application with a fixed seed, an empty data folder and one active, empty scene.
class EngineTest : public LoggedTest {
protected:
    EngineTest();

    /// Ends the application and starts another with `_options`, on the same data folder.
    void Restart();
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    TemporaryFolder _dataFolder;
    ApplicationOptions _options;
    std::unique_ptr<Application> _app;
    Scene* _scene = nullptr;
};

}  // namespace Testing
