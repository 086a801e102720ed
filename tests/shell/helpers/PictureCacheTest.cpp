/*
 * Checks that PictureCache stores pictures as text in PlayerPrefs under a key made of id and
 * address, and that an entry it can't decode counts as absent. Process state is reset before and
 * after each test, so stored entries don't leak from one to the next.
 */
#include "platform/base/Base64.h"
#include "platform/media/PictureCodec.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/helpers/PictureCache.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static platform::Picture Checker() {
        platform::Picture picture;
        picture.Width = 2;
        picture.Height = 2;
        // 2 x 2 pixels of 4 bytes make 16. The last pixel ends in 128 where the others end in 255,
        // so losing the fourth byte in the round trip would show.
        picture.Pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 128};
        return picture;
    }

    TempDataDir _dataDir;
    const std::string url = "https://media.example/badges/7.png";
};

TEST_F(PictureCacheTest, EntryIsTheBase64OfThePngUnderTheIdTextFollowedByTheAddress) {
    ASSERT_TRUE(PictureCache::Write(7, url, Checker()));
    EXPECT_EQ(PictureCache::Key(7, url), "7" + url);
    const std::string stored = platform::PlayerPrefs::GetString("7" + url);
    EXPECT_EQ(stored, platform::Base64::Encode(platform::PictureCodec::EncodePng(Checker())));
    auto read = PictureCache::Read(7, url);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width, 2);
    EXPECT_EQ(read->Pixels, Checker().Pixels);
}

TEST_F(PictureCacheTest, ANewAddressOrAnotherIdIsAnotherEntry) {
    PictureCache::Write(7, url, Checker());
    EXPECT_FALSE(PictureCache::Read(7, url + "?v=2"));
    EXPECT_FALSE(PictureCache::Read(8, url));
}

TEST_F(PictureCacheTest, AnEntryThatNoLongerDecodesReadsAsAMiss) {
    // The first text already fails as Base64. The second decodes, but its bytes are no picture, so
    // both decoding stages are covered.
    for (const std::string& text : {std::string("not base64!"), platform::Base64::Encode(std::string("no picture"))}) {
        platform::PlayerPrefs::SetString(PictureCache::Key(7, url), text);
        EXPECT_FALSE(PictureCache::Read(7, url)) << text;
    }
}

TEST_F(PictureCacheTest, AnInvalidPictureIsNotStored) {
    EXPECT_FALSE(PictureCache::Write(7, url, platform::Picture{}));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(PictureCache::Key(7, url)));
}

} // namespace
