/*
 * Checks how media addresses are put together from a base address, a version and a voice folder,
 * and where the device id is taken from. CloudFolders, DeviceIdHelper and the environment hold
 * state for the whole process, so both fixtures reset it before and after a test. The folder tests
 * start from a fixed configuration, choose a language through UpdateAudioLink and then read the
 * folders back.
 */
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "shell/model/CloudFolders.h"
#include "shell/model/DeviceIdHelper.h"
#include "shell/model/Languages.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

namespace {

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before Configure, so that the test starts from this address and
        // version and from nothing set earlier.
        ResetProcessState();
        CloudFolders::Configure("https://media.test/", "2.3.1");
    }
    void TearDown() override { ResetProcessState(); }

    TempDataDir _data;
};

TEST(Languages, IndexIsOneForEnglishAndForUnknownLanguages) {
    struct Case {
        const char* language;
        int index;
    } cases[] = {{"English", 1}, {"Spanish", 2}, {"French", 3}, {"German", 1}, {"", 1}, {"spanish", 1}};
    // The match is exact and case-sensitive: "spanish" is unknown and gets 1, while "Spanish" gets
    // 2.
    for (const auto& c : cases)
        EXPECT_EQ(Languages::GetLanguageIndex(c.language), c.index) << c.language;
}

TEST_F(FoldersTest, VoiceFoldersFollowTheLanguageIndex) {
    struct Case {
        int index;
        const char* instructions;
    } cases[] = {
        {1, "https://media.test/2.3.1/Audio/en_female/Instructions/"},
        {2, "https://media.test/2.3.1/Audio/es_female/Instructions/"},
        {3, "https://media.test/2.3.1/Audio/fr-CA_female/Instructions/"},
        {0, "https://media.test/2.3.1/Audio/en_female/Instructions/"},
    };
    // Index 0 has no language of its own and falls back to the English voice. Tour stops sit
    // directly under the base address, so neither the version nor the language changes them.
    for (const auto& c : cases) {
        CloudFolders::UpdateAudioLink(c.index);
        EXPECT_EQ(CloudFolders::Instructions(), c.instructions) << c.index;
        EXPECT_EQ(CloudFolders::TourStops(), "https://media.test/tour_stops/") << c.index;
    }
}

TEST_F(FoldersTest, EveryFolderHangsOffTheAudioLink) {
    CloudFolders::UpdateAudioLink(2);
    const std::string link = "https://media.test/2.3.1/Audio/es_female/";
    EXPECT_EQ(CloudFolders::AudioLink(), link);
    EXPECT_EQ(CloudFolders::Greet(), link + "Greet/");
    EXPECT_EQ(CloudFolders::Countdown(), link + "Countdown/");
    EXPECT_EQ(CloudFolders::AnchorsName(), link + "AnchorsName/");
    EXPECT_EQ(CloudFolders::ChibiRuvi(), link + "ChibiRuvi/");
}

// Only the folder right after Audio/ may change. In the third case a plain replacement of the
// first "female" would alter the host name instead of es_female. An address without a voice folder
// comes back as it was.
TEST_F(FoldersTest, SecondCoachSwapsOnlyTheVoiceFolder) {
    struct Case {
        const char* address;
        const char* expected;
    } cases[] = {
        {"https://media.test/2.3.1/Audio/en_female/Greet/hello.mp3", "https://media.test/2.3.1/Audio/en_male/Greet/hello.mp3"},
        {"https://media.test/2.3.1/Audio/fr-CA_female/Countdown/3.mp3",
         "https://media.test/2.3.1/Audio/fr-CA_male/Countdown/3.mp3"},
        // "female" elsewhere in the address is left alone.
        {"https://female.test/1/Audio/es_female/Instructions/female_pose.mp3",
         "https://female.test/1/Audio/es_male/Instructions/female_pose.mp3"},
        {"https://media.test/tour_stops/female.png", "https://media.test/tour_stops/female.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CloudFolders::ForSecondCoach(c.address), c.expected) << c.address;
}

TEST_F(FoldersTest, ShippedMediaSettingsAreUsedWithoutConfiguration) {
    // Drops the configuration made in SetUp, so the folders are built from the shipped settings.
    // The checks look at the shape of the addresses, not at the host or version.
    CloudFolders::Reset();
    const auto& link = CloudFolders::AudioLink();
    EXPECT_EQ(link.back(), '/');
    EXPECT_NE(link.find("/Audio/en_female/"), std::string::npos);
    // "tour_stops/" is 11 characters long. A shorter address would wrap the unsigned subtraction,
    // and substr would throw.
    EXPECT_EQ(CloudFolders::TourStops().substr(CloudFolders::TourStops().size() - 11), "tour_stops/");
}

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // A value inherited from the shell that runs the tests would otherwise supply an id and
        // break the error test.
        unsetenv("APP_DEVICE_ID");
    }
    void TearDown() override {
        unsetenv("APP_DEVICE_ID");
        ResetProcessState();
    }
};

TEST_F(DeviceIdTest, DeviceWithoutAnIdIsAnError) {
    EXPECT_THROW(DeviceIdHelper::GetDeviceId(), std::runtime_error);
    // A source that returns an empty text counts as having no id, so the call throws just as it
    // does with no source.
    DeviceIdHelper::SetSource([] { return std::string(); });
    EXPECT_THROW(DeviceIdHelper::GetDeviceId(), std::runtime_error);
}

TEST_F(DeviceIdTest, IdComesFromTheSourceElseTheEnvironment) {
    setenv("APP_DEVICE_ID", "env-id-1", 1);
    EXPECT_EQ(DeviceIdHelper::GetDeviceId(), "env-id-1");
    // The variable is still set here, which shows that the source takes precedence over it.
    DeviceIdHelper::SetSource([] { return std::string("9774d56d682e549c"); });
    EXPECT_EQ(DeviceIdHelper::GetDeviceId(), "9774d56d682e549c");
    EXPECT_EQ(DeviceIdHelper::GetDeviceType(), 2);
}

} // namespace
