#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // No test may touch the user's real data folder: point the default at a per-process temp dir.
    auto dir = std::filesystem::temp_directory_path() / ("stretchcoach-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("APP_DATA_DIR", dir.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return result;
}
