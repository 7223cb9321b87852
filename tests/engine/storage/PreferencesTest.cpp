/*
 * Puts something unusable at the path of the preferences, or in the way of writing them, then
 * restarts the application and checks which values it has and what is left on disk.
 */
#include "engine/storage/KeyValueFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NamedPipe.h"

namespace Testing {
namespace {

class Storage : public EngineTest {
protected:
    const std::filesystem::path _file = _dataFolder.Path() / "preferences.json";
};

TEST_F(Storage, ADamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
    // Well-formed JSON, but nested 100,000 deep, which could exhaust the stack of a parser that
    // recurses.
    const std::string endless = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string first = R"({"volume": 3)";
    int kept = 0;
    // Cut short, empty, not an object, and too deep. The first does contain a volume of 3, yet the
    // default 7 is expected: nothing is salvaged from a damaged file.
    for (const std::string& damaged : {first, std::string(), std::string("[]"), endless}) {
        ASSERT_EQ(WriteFile(_file, damaged), WriteResult::Done);
        Restart();
        EXPECT_EQ(_app->GetPreferences().GetInt("volume", 7), 7);
        const std::string keptAs = _file.string() + (++kept == 1 ? ".corrupt" : fmt::format(".corrupt.{}", kept));
        EXPECT_TRUE(ReadFile(keptAs) == damaged) << keptAs;
    }
    EXPECT_TRUE(ReadFile(_file.string() + ".corrupt") == first) << "a later copy took the place of the first";
    _app->GetPreferences().SetInt("volume", 2);
    Restart();
    EXPECT_EQ(_app->GetPreferences().GetInt("volume", 7), 2);
}

TEST_F(Storage, ANamedPipeInTheFilesPlaceIsSetAsideUnread) {
    const NamedPipe pipe(_file);
    Restart();
    // Opening a pipe to read can block until a writer comes, which would hang the start.
    EXPECT_FALSE(pipe.WasWaitedOn());
    EXPECT_EQ(_app->GetPreferences().GetInt("volume", 7), 7);
    EXPECT_TRUE(std::filesystem::is_fifo(_file.string() + ".corrupt"));
    _app->GetPreferences().SetInt("volume", 2);
    Restart();
    EXPECT_EQ(_app->GetPreferences().GetInt("volume"), 2);
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileWholeAndTheValueInMemory) {
    _app->GetPreferences().SetInt("volume", 1);
    // A directory with the temporary file's name makes the write fail before the real file is
    // touched, so 1 stays on disk while 2 lives in memory until the restart.
    std::filesystem::create_directory(_file.string() + ".tmp");  // Unlike permissions, this stops root too.
    _app->GetPreferences().SetInt("volume", 2);
    EXPECT_EQ(Logged("could not be stored"), 1);
    EXPECT_EQ(_app->GetPreferences().GetInt("volume"), 2);
    Restart();
    EXPECT_EQ(_app->GetPreferences().GetInt("volume"), 1);
}

}  // namespace
}  // namespace Testing
