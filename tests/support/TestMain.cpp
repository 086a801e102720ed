#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/base/Log.h"

namespace {

// Watches every log line of a test run (also those a LogCapture takes): a line that shows the
// test's scene is not the app's fails the running test.
class TestLog : public ::testing::EmptyTestEventListener {
public:
    // An animator state whose behaviour type was never registered: the coach's states would run
    // without the behaviours the app gives them.
    static constexpr const char* UnregisteredBehaviour = "no behaviour type";

    void OnTestStart(const ::testing::TestInfo&) override { platform::Log::SetWatcher(Watch); }
    void OnTestEnd(const ::testing::TestInfo&) override { platform::Log::SetWatcher({}); }

private:
    static void Watch(platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Warning && text.find(UnregisteredBehaviour) != std::string::npos)
            ADD_FAILURE() << "Register the state behaviours before the coach is built: " << text;
    }
};

} // namespace

int main(int argc, char** argv) {
    // No test may touch the user's real data folder: point the default at a per-process temp dir.
    auto dir = std::filesystem::temp_directory_path() / ("stretchcoach-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("APP_DATA_DIR", dir.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestLog);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}
