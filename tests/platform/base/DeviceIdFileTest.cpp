/*
 * Checks an identifier that is kept in a file: it is made on the first read, returned unchanged on
 * later reads and replaced when the file holds no valid one.
 */
#include "platform/base/DeviceIdFile.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::DeviceIdFile;

namespace {
class DeviceIdFileTest : public ::testing::Test {
protected:
    // Must stay declared before folder, because members are initialized in declaration order and
    // folder takes its path from data.
    TempDataDir data;
    const std::filesystem::path folder = data.Path();
};
} // namespace

TEST_F(DeviceIdFileTest, IdIsMadeAtTheFirstStartAndKeptForTheNext) {
    const auto file = folder / "device-id";
    const std::string first = DeviceIdFile::ReadOrMake(file);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceIdFile::ReadOrMake(file), first);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Another device's folder gets another id.
    EXPECT_NE(DeviceIdFile::ReadOrMake(folder / "other-device-id"), first);
}

TEST_F(DeviceIdFileTest, AFileWithoutAReadableIdGetsANewOneAndAnUnwritableFolderStillGivesAnId) {
    const auto file = folder / "device-id";
    // Opening the stream truncates the file, so each row replaces the id made for the row before.
    // The rows are an empty file, text that is no id, upper-case digits, and 15 digits where 16
    // are needed.
    for (const char* written : {"", "not an id\n", "0123456789ABCDEF\n", "0123456789abcde\n"}) {
        SCOPED_TRACE(written);
        std::ofstream(file) << written;
        const std::string id = DeviceIdFile::ReadOrMake(file);
        EXPECT_EQ(id.size(), 16u);
        // Reading the same id again shows that the new one was written over the bad content.
        EXPECT_EQ(DeviceIdFile::ReadOrMake(file), id);
    }
    // The newline after a valid id is not part of what is returned.
    std::ofstream(file) << "9774d56d682e549c\n";
    EXPECT_EQ(DeviceIdFile::ReadOrMake(file), "9774d56d682e549c");
    EXPECT_EQ(DeviceIdFile::ReadOrMake(folder / "missing" / "device-id").size(), 16u);
}
