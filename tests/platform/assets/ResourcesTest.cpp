/*
 * Builds a small content folder on disk, makes it the content root and checks that texts, pictures
 * and settings are found in it by name. Resources are looked up below the resources folder without
 * their extension, while settings go through a parser that the caller passes in. Content that is
 * missing or unusable comes back as an empty result, and for settings the log also says why.
 */
#include "platform/base/Content.h"
#include "platform/base/Log.h"
#include "platform/media/PictureCodec.h"
#include "platform/assets/Resources.h"
#include "support/PlatformReset.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

using namespace platform;

namespace {

struct Colors {
    int count = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetPlatformState();
        std::filesystem::create_directories(_data.Path() / "settings");
        std::filesystem::create_directories(_data.Path() / "resources" / "Progressions");
        std::ofstream(_data.Path() / "settings" / "MatColorSettings.json") << R"({"colors":[1,2,3]})";
        std::ofstream(_data.Path() / "resources" / "Progressions" / "BaseProgressions.txt") << "key\tvalue\n";
        // Two pixels by one at four bytes each make the 8 bytes given. Width and height differ, so
        // a mix-up of the two would show in the width check.
        Picture picture{"", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
        auto png = PictureCodec::EncodePng(picture);
        PictureCodec::WriteFile(_data.Path() / "resources" / "mouth_open.png", png);
        Content::SetRoot(_data.Path());
    }
    void TearDown() override { test::ResetPlatformState(); }

    TempDataDir _data;
};

TEST_F(ResourcesTest, ResourcesAreFoundByNameWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Progressions/BaseProgressions"), "key\tvalue\n");
    auto picture = Resources::LoadPicture("mouth_open");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 2);
    EXPECT_EQ(picture->Name, "mouth_open");
    EXPECT_FALSE(Resources::LoadText("Progressions/Missing"));
    EXPECT_FALSE(Resources::LoadText("../settings/MatColorSettings.json")); // stays inside resources
}

TEST_F(ResourcesTest, SettingsAreParsedOrReportedUnusable) {
    // This parser counts commas: {"colors":[1,2,3]} holds two, so a count of 2 shows that the
    // file's text reached it.
    auto count = [](const std::string& text) { return Colors{static_cast<int>(std::count(text.begin(), text.end(), ','))}; };
    auto colors = Resources::LoadSettings<Colors>("MatColorSettings", count);
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->count, 2);

    LogCapture log;
    EXPECT_FALSE(Resources::LoadSettings<Colors>("RuviColorSettings", count));
    // An exception from the parser does not reach the caller. It becomes an empty result, and its
    // message goes to the log.
    EXPECT_FALSE(Resources::LoadSettings<Colors>("MatColorSettings", [](const std::string&) -> Colors {
        throw std::runtime_error("bad colour");
    }));
    EXPECT_TRUE(log.Contains("RuviColorSettings"));
    EXPECT_TRUE(log.Contains("bad colour"));
}

} // namespace
