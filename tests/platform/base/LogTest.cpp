/*
 * Checks where log lines end up: in a LogCapture, which takes them while it lives, or in a file
 * opened by Log::FileSink and installed with Log::SetSink. The file tests work in a temporary
 * folder and compare the file's content, its permissions and what reaches stderr. The sink belongs
 * to the whole process, so the fixture resets it after its tests.
 */
#include "platform/base/Log.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using platform::Log;
using platform::LogCapture;
using platform::LogLevel;

TEST(Log, CaptureSeesLinesAndRestoresPreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("inner line");
        EXPECT_TRUE(inner.Contains("inner"));
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1);
    }
    // By now inner is destroyed and outer takes the lines again. It must not have seen the inner
    // line as well.
    Log::Error("outer line");
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
}

namespace {
// Copies the stream buffer whole, zero bytes included. A file that is empty or cannot be opened
// gives "".
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the file sink is dropped before data goes.
    void TearDown() override { Log::SetSink(nullptr); }
    TempDataDir data;
    // Must be declared after data, since members are initialised in the order of declaration.
    const std::filesystem::path folder = data.Path();
};
} // namespace

TEST_F(LogFileTest, FileSinkWritesEveryLineToAFreshOwnerOnlyFileAndNotToStderr) {
    const auto file = folder / "app.log";
    {
        std::ofstream old(file);
        old << "[info] the last run\n";
    }
    // Opened up to everyone, so that the check at the end proves the permissions were narrowed and
    // not just inherited.
    std::filesystem::permissions(file, std::filesystem::perms::all);
    auto sink = Log::FileSink(file, false);
    ASSERT_TRUE(sink);
    Log::SetSink(sink);
    ::testing::internal::CaptureStderr();
    Log::Info("FULLSTRING: 4124 characters");
    Log::Warning("Animator PointsScene: no layer 0");
    // The length is given because a plain literal would end at the zero byte: 14 characters before
    // it, the byte itself and 7 after make 22.
    Log::Error(std::string("a line with a \0 inside", 22));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The length is needed here for the same reason: lines of 35, 43 and 31 characters, newlines
    // included, make 109.
    EXPECT_EQ(ReadAll(file), std::string("[info] FULLSTRING: 4124 characters\n"
                                         "[warning] Animator PointsScene: no layer 0\n"
                                         "[error] a line with a \0 inside\n",
                                         109));
    // Opened afresh: the old run's lines are gone, and the file is the owner's alone.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_all & ~std::filesystem::perms::owner_exec);
}

TEST_F(LogFileTest, VerboseFileSinkEchoesToStderrAndAFolderThatIsNoFileGivesNoSink) {
    const auto file = folder / "app.log";
    Log::SetSink(Log::FileSink(file, true));
    ::testing::internal::CaptureStderr();
    Log::Info("Demo back end at http://127.0.0.1:1/");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] Demo back end at http://127.0.0.1:1/\n");
    EXPECT_EQ(ReadAll(file), "[info] Demo back end at http://127.0.0.1:1/\n");
    EXPECT_FALSE(Log::FileSink(folder, false));
    // A missing parent folder is not created; the result is no sink.
    EXPECT_FALSE(Log::FileSink(folder / "missing" / "app.log", false));
    // A link planted where the file goes is not followed.
    std::filesystem::create_symlink(folder / "elsewhere.log", folder / "linked.log");
    EXPECT_FALSE(Log::FileSink(folder / "linked.log", false));
    // Opening through the link would have created this file, so its absence shows that the link
    // was refused before anything was written.
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere.log"));
}
