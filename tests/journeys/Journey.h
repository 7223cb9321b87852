#pragma once

#include "tests/support/EngineTest.h"
#include "tools/drive/driver/Driver.h"

namespace Testing {

/// Plays the whole app from a new profile. A test calls `Start`, then plays through `_driver`.
class Journey : public LoggedTest {
protected:
    /// Starts the app with `_options` and waits for the title. Called again, it restarts on the same data folder.
    void Start() {
        Launch();
        _driver->AwaitScene("Title");
    }

    /// The same, without running a frame.
    void Launch() {
        _driver.reset();
        _driver = std::make_unique<TL::Drive::Driver>(_options);
    }

    TemporaryFolder _dataFolder;
    ApplicationOptions _options{.dataFolder = _dataFolder.Path(), .network = Network::Online, .seed = 1};
    std::unique_ptr<TL::Drive::Driver> _driver;
};

}  // namespace Testing
