/*
 * Checks picture encoding and decoding, scaling, Base64 text and the temporary folder, each
 * through static calls. The picture tests build their input from a function of x and y with Make
 * and read single channels back with At, so expected values can be worked out from the
 * coordinates. Failures are expected as empty results or invalid pictures, not as exceptions.
 */
#include "platform/base/Base64.h"
#include "platform/media/PictureCodec.h"
#include "platform/media/PictureScaler.h"
#include "platform/store/TempCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using platform::Base64;
using platform::Picture;
using platform::PictureCodec;
using platform::PictureScaler;

namespace {

// Calls pixel(x, y) for each position; it must return four bytes in the order red, green, blue,
// alpha. Rows are stored one after another without padding: at width 3, pixel (1, 1) starts at
// byte (1 * 3 + 1) * 4 = 16.
Picture Make(int width, int height, auto pixel) {
    Picture p;
    p.Width = width;
    p.Height = height;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    p.Pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto rgba = pixel(x, y);
            std::copy(rgba.begin(), rgba.end(), &p.Pixels[(static_cast<size_t>(y) * width + x) * 4]);
        }
    return p;
}

// Channel 0 is red and 3 is alpha. Nothing is range checked, so x, y and channel must lie inside
// the picture.
std::uint8_t At(const Picture& p, int x, int y, int channel) {
    return p.Pixels[(static_cast<size_t>(y) * p.Width + x) * 4 + channel];
}

TEST(PictureCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
    // The channels vary differently with x and y, so swapped axes or channels would show: pixel
    // (2, 1) is 200, 200, 7, 170, while pixel (0, 0) is 0, 0, 7, 50. The partial alpha also shows
    // whether colours survive without being multiplied by it.
    const Picture original = Make(3, 2, [](int x, int y) {
        return std::array<std::uint8_t, 4>{std::uint8_t(x * 100), std::uint8_t(y * 200), 7, std::uint8_t(50 + x * y * 60)};
    });
    const auto bytes = PictureCodec::EncodePng(original);
    ASSERT_FALSE(bytes.empty());
    auto decoded = PictureCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width, 3);
    EXPECT_EQ(decoded->Height, 2);
    EXPECT_EQ(decoded->Pixels, original.Pixels);
}

TEST(PictureCodec, JpegDecodesToOpaqueRgbaOfTheSameSize) {
    const Picture original = Make(16, 8, [](int, int) { return std::array<std::uint8_t, 4>{200, 40, 90, 128}; });
    // JPEG stores no alpha, so the 128 put in comes back as 255. It is also lossy, hence the
    // tolerance of 6 on the colours.
    auto decoded = PictureCodec::Decode(PictureCodec::EncodeJpeg(original, 90));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width, 16);
    EXPECT_EQ(decoded->Height, 8);
    EXPECT_NEAR(At(*decoded, 5, 5, 0), 200, 6);
    EXPECT_NEAR(At(*decoded, 5, 5, 1), 40, 6);
    EXPECT_EQ(At(*decoded, 5, 5, 3), 255);
}

TEST(PictureCodec, BadInputGivesNothing) {
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    EXPECT_FALSE(PictureCodec::Decode(garbage));
    EXPECT_FALSE(PictureCodec::Decode({}));
    EXPECT_TRUE(PictureCodec::EncodePng(Picture{}).empty());
    EXPECT_FALSE(PictureCodec::LoadFile("/nonexistent/picture.png"));
}

TEST(PictureScaler, EnlargingAGradientInterpolatesBetweenPixels) {
    // Two columns, black then white: the enlarged row ramps 0, 64, 191, 255.
    const Picture small = Make(2, 2, [](int x, int) {
        const std::uint8_t v = x ? 255 : 0;
        return std::array<std::uint8_t, 4>{v, v, v, 255};
    });
    const Picture big = PictureScaler::Bilinear(small, 4, 4);
    ASSERT_TRUE(big.IsValid());
    EXPECT_EQ(big.Width, 4);
    EXPECT_EQ(big.Height, 4);
    // The ramp matches sampling at pixel centres: column 1 lies at (1 + 0.5) * 2 / 4 - 0.5 = 0.25
    // between the two source columns, and 0.25 * 255 is about 64. The outer columns fall beyond
    // the source centres and keep the edge values.
    const int expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(At(big, x, 2, 0), expected[x], 2) << "column " << x;
    EXPECT_EQ(At(big, 1, 2, 3), 255);
}

TEST(PictureScaler, ShrinkingAveragesNeighbours) {
    const Picture big = Make(4, 4, [](int x, int) {
        const std::uint8_t v = std::uint8_t(x * 80); // 0, 80, 160, 240
        return std::array<std::uint8_t, 4>{v, 0, 0, 255};
    });
    const Picture small = PictureScaler::Bilinear(big, 2, 2);
    ASSERT_EQ(small.Width, 2);
    // The left pair averages (0 + 80) / 2 = 40 and the right pair (160 + 240) / 2 = 200. Picking a
    // single source pixel would miss by 40, well outside the tolerance.
    EXPECT_NEAR(At(small, 0, 0, 0), 40, 12);
    EXPECT_NEAR(At(small, 1, 0, 0), 200, 12);
    EXPECT_FALSE(PictureScaler::Bilinear(big, 0, 2).IsValid());
}

TEST(PictureScaler, FitLongestSideKeepsTheAspect) {
    struct Case { int w, h, max, ew, eh; };
    // Each case is width, height, limit, then the expected size. 400x300 at limit 200 gives a
    // height of 300 * 200 / 400 = 150; 100x50 already fits and is not enlarged; 1000x1 would
    // shrink to a height of 0.01 and is held at 1.
    const Case cases[] = {{400, 300, 200, 200, 150}, {300, 400, 200, 150, 200}, {100, 50, 200, 100, 50},
                          {4000, 3000, 2048, 2048, 1536}, {1000, 1, 10, 10, 1}};
    for (const auto& c : cases) {
        Picture p;
        p.Width = c.w;
        p.Height = c.h;
        p.Pixels.assign(static_cast<size_t>(c.w) * c.h * 4, 255);
        const Picture fitted = PictureScaler::FitLongestSide(p, c.max);
        EXPECT_EQ(fitted.Width, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(fitted.Height, c.eh) << c.w << "x" << c.h;
    }
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case { const char* plain; const char* encoded; };
    // The lengths 0 to 6 go through no padding, two padding characters and one, twice over.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},    {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
    }
    // Covers bytes that are not text, including a zero byte in the middle, and the slash of the
    // Base64 alphabet.
    const std::vector<std::uint8_t> binary{0xff, 0xfe, 0x00, 0x80};
    EXPECT_EQ(Base64::Encode(binary), "//4AgA==");
    EXPECT_EQ(Base64::Decode("//4AgA=="), binary);
    // A line break between groups is skipped, not rejected.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
}

TEST(Base64, RejectsMalformedText) {
    // In turn: a group one character short, a single data character, data after the padding, a
    // character outside the alphabet, padding before data, padding alone, and a lone character
    // after a full group.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm=v", "====", "Zm9vY"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(TempCache, FolderIsPrivateStableAndRemovedOnReset) {
    const auto folder = platform::TempCache::Folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(platform::TempCache::Folder(), folder);
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Puts a file inside, so that Reset has to remove a folder that is not empty.
    std::ofstream(folder / "x.png") << "x";
    platform::TempCache::Reset();
    EXPECT_FALSE(std::filesystem::exists(folder));
    // Asking again after Reset must create a folder; whether its path is the old one is left open.
    const auto again = platform::TempCache::Folder();
    EXPECT_TRUE(std::filesystem::is_directory(again));
}

} // namespace
