/*
 * Runs web requests for pictures, sound clips, raw bytes and sizes against a loopback server and
 * checks what each request holds once it is done. The fixture serves a temporary folder under
 * /media/, while other answers are routed test by test. A test starts a request, pumps until it is
 * done and then reads the result, the error kind and the error text. Transport errors and
 * undecodable bodies are kept apart: a body that arrives but cannot be decoded leaves the error at
 * None and fills the text.
 */
#include "platform/net/HttpTransport.h"
#include "platform/base/Url.h"
#include "platform/net/WebRequest.h"
#include "support/LoopbackFixture.h"
#include "support/PumpUntil.h"
#include "support/TempFolder.h"

#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using loopback::Answer;
using platform::WebRequest;
using platform::WebRequestError;
using testsupport::PumpUntil;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Seconds of sound in a PCM WAV file, from its header and data chunk.
double WavSeconds(const std::string& wav, int& sampleRate) {
    // Chunk fields need not be aligned in the string, so the bytes are copied out instead of read
    // through a cast pointer. WAV numbers are little-endian, which this reads correctly on a
    // little-endian host.
    auto u32 = [&](size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, wav.data() + at, 4);
        return v;
    };
    std::uint32_t byteRate = 0;
    // The first chunk follows the 12-byte RIFF/WAVE header. The condition makes sure that the
    // chunk's own 8-byte header, its id and size, lies inside the string.
    for (size_t at = 12; at + 8 <= wav.size();) {
        std::string id = wav.substr(at, 4);
        std::uint32_t size = u32(at + 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's start: 8 bytes of header, 2 of format tag and 2 of
            // channel count come before the sample rate, and the byte rate follows it.
            sampleRate = static_cast<int>(u32(at + 12));
            byteRate = u32(at + 16);
        }
        // espeak-ng streams its WAV and may leave the data size unset; then the rest is data.
        if (id == "data") {
            // A size that runs past the end of the file is treated like an unset one.
            size_t bytes = (size == 0 || size == 0xFFFFFFFFu || at + 8 + size > wav.size()) ? wav.size() - at - 8 : size;
            // The byte rate comes from the format chunk, which has to stand before the data;
            // without it the answer is 0. At 44100 bytes per second, 22050 bytes of data make 0.5
            // seconds.
            return byteRate ? static_cast<double>(bytes) / byteRate : 0.0;
        }
        // Chunks start at even offsets, so an odd size is followed by one pad byte: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return 0.0;
}

// The folder is a member, so it is still there while TearDown runs and goes only when the fixture
// object is destroyed.
class WebRequestTest : public testsupport::LoopbackFixture {
protected:
    void SetUp() override {
        LoopbackFixture::SetUp();
        Server().ServeFolder("/media/", _folder.Path());
    }
    void TearDown() override {
        LoopbackFixture::TearDown();
    }
    TempFolder _folder{"webrequest"};

    // ASSERT_TRUE returns from the function it stands in, which must therefore be void. On a
    // timeout it leaves this helper, and the calling test goes on to its own checks.
    static void Await(const std::shared_ptr<WebRequest>& request) {
        ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    }
};

TEST_F(WebRequestTest, PictureDecodesToTheRgbaPixelsThatWereEncoded) {
    // Two rows of three pixels, 12 bytes a row. The partly transparent ones would show a decoder
    // that multiplies colour by alpha: 0, 255, 0, 128 would come back with a green of about 128.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255,
                                 1, 2, 3, 4,     5, 6, 7, 8,     9, 10, 11, 12};
    std::string png;
    // The writer may deliver the file in several pieces, so each is appended. The callback is a
    // plain function pointer and cannot capture; the string reaches it as the context pointer.
    stbi_write_png_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
                           &png, 3, 2, 4, rgba, 3 * 4);
    Server().Route("GET", "/pic/badge.png", Answer::Text(png, "image/png"));

    auto request = WebRequest::GetPicture(UrlOf("pic/badge.png"));
    int completions = 0;
    // The handler is set after the request was started, so the single completion expected below
    // has to come from pumping and not from inside GetPicture.
    request->Completed = [&] { ++completions; };
    Await(request);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->Error(), WebRequestError::None);
    EXPECT_EQ(request->Status(), 200);
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    const auto& picture = request->PictureResult();
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.Width, 3);
    EXPECT_EQ(picture.Height, 2);
    EXPECT_EQ(picture.Pixels, std::vector<std::uint8_t>(std::begin(rgba), std::end(rgba)));
    EXPECT_EQ(picture.Name, "badge.png");
}

// The transfer itself succeeded, so Error() stays None. A caller has to ask IsValid() to learn
// that there is no picture; the name is still taken from the URL.
TEST_F(WebRequestTest, BodyThatIsNoPictureGivesAnInvalidPictureAndSaysWhy) {
    Server().Route("GET", "/pic/page.png", Answer::Text("<html>not found</html>", "image/png"));
    auto request = WebRequest::GetPicture(UrlOf("pic/page.png"));
    Await(request);
    EXPECT_EQ(request->Error(), WebRequestError::None);
    EXPECT_FALSE(request->PictureResult().IsValid());
    EXPECT_EQ(request->PictureResult().Name, "page.png");
    EXPECT_FALSE(request->ErrorText().empty());
}

TEST_F(WebRequestTest, ClipFromARealMp3HasTheLengthOfItsSound) {
    std::filesystem::copy_file(APP_TEST_MP3, _folder.Path() / "Lunge Left.mp3");
    int wavRate = 0;
    // The WAV file gives the expected length and sample rate for the MP3. WavSeconds returns 0
    // when it finds no data chunk, which the assertion after it turns into a failure.
    double wavSeconds = WavSeconds(ReadFile(APP_TEST_WAV), wavRate);
    ASSERT_GT(wavSeconds, 0.3);

    auto request = WebRequest::GetAudioClip(UrlOf(platform::Url::EncodePath("media/Lunge Left.mp3")));
    Await(request);
    const auto& clip = request->ClipResult();
    EXPECT_EQ(request->Error(), WebRequestError::None) << request->ErrorText();
    ASSERT_TRUE(clip.IsValid()) << request->ErrorText();
    EXPECT_EQ(clip.SampleRate, wavRate);
    EXPECT_EQ(clip.Name, "Lunge Left.mp3");
    EXPECT_EQ(clip.Samples.size() % clip.Channels, 0u);
    // An MP3 frame holds 1152 samples per channel, about 26 ms at 44100 Hz. The decoded length may
    // differ from the WAV's by that much.
    const double oneFrame = 1152.0 / clip.SampleRate;
    EXPECT_NEAR(clip.Length, wavSeconds, oneFrame);
    // A clip is the largest thing the app keeps: no room left over from growing it, and it is
    // handed on without a copy.
    EXPECT_LE(clip.Samples.capacity(), clip.Samples.size() + clip.Samples.size() / 8);
    EXPECT_EQ(request->Clip().get(), &clip);
}

TEST_F(WebRequestTest, ClipThatCannotBeHadHasLengthZeroAndSaysWhy) {
    Server().Route("GET", "/clips/text.mp3", Answer::Text("no sound in here", "audio/mpeg"));
    // A server that is started and stopped again leaves an address whose port refuses connections.
    // The URL is taken while the server still runs.
    loopback::Server gone;
    std::string refused = gone.BaseUrl() + "x.mp3";
    gone.Stop();
    // One case for each way to fail: the server answers with an HTTP error, the body arrives but
    // is no sound, or no connection is made. The second keeps the error at None, so the error text
    // is what tells it from success.
    struct Case {
        std::string url;
        WebRequestError error;
    } cases[] = {
        {UrlOf("media/missing.mp3"), WebRequestError::Http},
        {UrlOf("clips/text.mp3"), WebRequestError::None},
        {refused, WebRequestError::Connection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::GetAudioClip(c.url);
        Await(request);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->ClipResult().Length, 0.0f);
        EXPECT_FALSE(request->ErrorText().empty());
    }
}

TEST_F(WebRequestTest, LargeDownloadReportsProgressRisingToOne) {
    std::string bundle(6 * 1024 * 1024, '\0');
    // The pattern repeats after 251 bytes, a prime, so it does not line up with power-of-two
    // buffers. A block that is lost or written to the wrong place would fail the comparison at the
    // end.
    for (size_t i = 0; i < bundle.size(); ++i) bundle[i] = static_cast<char>(i * 31 % 251);
    Server().Route("GET", "/bundles/gym.bundle", Answer::Trickle(bundle, "application/octet-stream", 256 * 1024, 2));

    auto request = WebRequest::GetBytes(UrlOf("bundles/gym.bundle"));
    std::vector<float> seen;
    ASSERT_TRUE(PumpUntil([&] {
        // The condition also takes a sample each time PumpUntil evaluates it. The value is read
        // before IsDone(), so one more is taken after the loop to have the final progress.
        seen.push_back(request->Progress());
        return request->IsDone();
    }));
    seen.push_back(request->Progress());
    for (size_t i = 1; i < seen.size(); ++i) ASSERT_GE(seen[i], seen[i - 1]) << "at " << i;
    int between = 0;
    for (float p : seen) between += p > 0.0f && p < 1.0f;
    EXPECT_GE(between, 3) << "progress moves in steps, not from 0 straight to 1";
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(request->Error(), WebRequestError::None);
    EXPECT_TRUE(request->Bytes() == bundle);
}

// Media downloads have their own bound, above the one of the API's answers.
TEST_F(WebRequestTest, DownloadsHaveTheirOwnLargerBound) {
    // Both bodies are far above the API bound of 1024 bytes, so the one that fits can only pass
    // under the media bound. That bound is inclusive: 65536 bytes pass, while 65537 end as a
    // Connection error with no partial body kept.
    auto& limits = platform::HttpTransport::Limits();
    limits.ApiAnswerBytes = 1024;
    limits.MediaAnswerBytes = 64 * 1024;
    Server().Route("GET", "/bundles/fits.bundle", Answer::Text(std::string(64 * 1024, 'b'), "application/octet-stream"));
    Server().Route("GET", "/bundles/over.bundle", Answer::Text(std::string(64 * 1024 + 1, 'b'), "application/octet-stream"));

    auto fits = WebRequest::GetBytes(UrlOf("bundles/fits.bundle"));
    auto over = WebRequest::GetBytes(UrlOf("bundles/over.bundle"));
    Await(fits);
    Await(over);
    EXPECT_EQ(fits->Error(), WebRequestError::None);
    EXPECT_EQ(fits->Bytes().size(), 64u * 1024);
    EXPECT_EQ(over->Error(), WebRequestError::Connection);
    EXPECT_TRUE(over->Bytes().empty());
}

TEST_F(WebRequestTest, HeadAsksOnlyForTheSize) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the request asks for its size.
    std::ofstream(_folder.Path() / "video.mp4", std::ios::binary) << std::string(123456, 'v');
    auto request = WebRequest::HeadContentLength(UrlOf("media/video.mp4"));
    Await(request);
    EXPECT_EQ(request->Error(), WebRequestError::None);
    EXPECT_EQ(request->ContentLength(), 123456);
    auto got = Server().Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Method, "HEAD");

    auto missing = WebRequest::HeadContentLength(UrlOf("media/none.mp4"));
    Await(missing);
    EXPECT_EQ(missing->Error(), WebRequestError::Http);
    EXPECT_EQ(missing->Status(), 404);
    // A length of -1 marks an unknown size, which keeps it apart from a file of 0 bytes.
    EXPECT_EQ(missing->ContentLength(), -1);
}

} // namespace
