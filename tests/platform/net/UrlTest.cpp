/*
 * Checks URL escaping first as plain string work, then through a real HTTP request to the loopback
 * server. The request shows that the server's log holds the path decoded but the query still
 * escaped, so the two halves are compared with different expected strings.
 */
#include "platform/net/HttpClient.h"
#include "platform/base/Url.h"
#include "support/LoopbackFixture.h"
#include "support/PumpUntil.h"

#include <gtest/gtest.h>

using platform::Url;

namespace {

TEST(Url, QueryEncodesEveryReservedCharacterOfAValue) {
    Url::Query query;
    // The é is two bytes in UTF-8 and so becomes two escapes, %C3%A9. Names are escaped like
    // values, as "x y" shows.
    query.Add("q", "a b&c#d+é").Add("n", 42).Add("empty", "").Add("x y", "~-._");
    EXPECT_EQ(query.ToString(), "?q=a%20b%26c%23d%2B%C3%A9&n=42&empty=&x%20y=~-._");
    EXPECT_EQ(Url::Query().ToString(), "");
}

// A percent sign stays only when two hex digits follow it: "%20" is kept, while "100%.mp3" and
// "50%2" get %25. Decode likewise leaves the cut-off "%2" at the end as it stands.
TEST(Url, PathEncodingKeepsSlashesAndExistingEscapes) {
    struct Case {
        const char* path;
        const char* encoded;
    } cases[] = {
        {"Lunge Left.mp3", "Lunge%20Left.mp3"},
        {"Lunge%20Left.mp3", "Lunge%20Left.mp3"},
        {"en_female/anchors/Lunge Left.mp3", "en_female/anchors/Lunge%20Left.mp3"},
        {"100%.mp3", "100%25.mp3"},
        {"50%2", "50%252"},
        {"a?b#c.mp3", "a%3Fb%23c.mp3"},
        {"café.png", "caf%C3%A9.png"},
        {"30_new.mp3", "30_new.mp3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::EncodePath(c.path), c.encoded) << c.path;
    EXPECT_EQ(Url::Decode("Lunge%20Left%2Emp3%2"), "Lunge Left.mp3%2");
}

class UrlOnTheWire : public testsupport::LoopbackFixture {};

TEST_F(UrlOnTheWire, EncodedQueryAndPathReachTheServerIntact) {
    Server().Route("GET", "/media/Lunge Left.mp3", loopback::Answer::Text("x", "audio/mpeg"));
    auto query = Url::Query().Add("q", "a b&c#d+é").ToString();
    int status = 0;
    platform::HttpClient::Get(UrlOf(Url::EncodePath("media/Lunge Left.mp3") + query))
        .Then([&](const platform::HttpResponse& r) { status = r.Status; });
    ASSERT_TRUE(testsupport::PumpUntilIdle());
    EXPECT_EQ(status, 200);
    auto got = Server().Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Path, "/media/Lunge Left.mp3");
    EXPECT_EQ(got[0].Query, "q=a%20b%26c%23d%2B%C3%A9");
}

} // namespace
