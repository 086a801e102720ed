/*
 * Fetches asset bundles over HTTP from a loopback server and checks what is downloaded, what comes
 * from the cache and how failures are reported. The fixture resets the HTTP state, starts the
 * server with its routes and registers a builder for one of the two assets the bundle lists. Fetch
 * starts a request and runs the engine until it is done, while Downloads counts the requests the
 * server received, which tells a cache hit from another download. The last tests cover a bundle
 * read from disk and the text form of the hash that is part of the cache key.
 */
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleCache.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Hash128.h"
#include "platform/base/Log.h"
#include "loopback/Server.h"
#include "support/EngineFixture.h"
#include "support/HttpReset.h"
#include "support/TempDataDir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <memory>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// A bundle is JSON text that gives its own name and lists its assets. A listed name need not have
// a builder: Sundial has none in this fixture.
const char* kBundle = R"({"name":"tours","assets":["Teepee","Sundial"]})";

class AssetBundleTest : public platform::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testsupport::ResetHttp();
        _server = std::make_unique<loopback::Server>();
        _server->Route("GET", "/bundles/tours", loopback::Answer::Text(kBundle, "application/octet-stream"));
        _server->Route("GET", "/bundles/forbidden", loopback::Answer::Text("denied", "text/plain", 403));
        // This answer succeeds as HTTP, so only its content can show that it is no bundle.
        _server->Route("GET", "/bundles/page", loopback::Answer::Text("<html></html>", "text/html"));
        Addressables::RegisterAsset("Teepee", [](GameObject* parent) { return GameObject::Create("Teepee", parent); });
    }
    void TearDown() override {
        // The HTTP state is reset before the server is destroyed, while the server that requests
        // may still refer to exists.
        testsupport::ResetHttp();
        _server.reset();
        EngineFixture::TearDown();
    }
    // Cuts the leading slash off the path, so the base URL has to end with one. The path must not
    // be empty, since substr(1) would throw.
    std::string Url(const std::string& path) const { return _server->BaseUrl() + path.substr(1); }
    int Downloads(const std::string& path) const { return static_cast<int>(_server->RequestsTo("GET", path).size()); }
    // A request that does not finish within the limit is reported here without ending the test, so
    // callers still receive it and make their own checks on the bundle.
    std::shared_ptr<AssetBundleRequest> Fetch(const std::string& path, const Hash128& hash, std::uint32_t version) {
        auto request = AssetBundleCache::GetAssetBundle(Url(path), hash, version);
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }, 2000));
        return request;
    }

    TempDataDir _data;
    std::unique_ptr<loopback::Server> _server;
};

TEST_F(AssetBundleTest, BundleIsDownloadedOnceAndServedFromTheCacheByHashAndVersion) {
    const Hash128 hash = Hash128::Parse("0123456789abcdef0123456789ABCDEF");
    auto first = Fetch("/bundles/tours", hash, 3);
    ASSERT_NE(first->Bundle(), nullptr);
    EXPECT_FALSE(first->FromCache());
    EXPECT_THAT(first->Bundle()->AssetNames(), ElementsAre("Teepee", "Sundial"));
    EXPECT_TRUE(AssetBundleCache::IsCached(Url("/bundles/tours"), hash, 3));

    auto again = Fetch("/bundles/tours", hash, 3);
    EXPECT_TRUE(again->FromCache());
    ASSERT_NE(again->Bundle(), nullptr);
    // The server saw one request for two fetches, so the second bundle was served without asking
    // the server at all.
    EXPECT_EQ(Downloads("/bundles/tours"), 1);

    Fetch("/bundles/tours", hash, 4); // another version downloads again
    Fetch("/bundles/tours", Hash128{}, 0);
    Fetch("/bundles/tours", Hash128{}, 0); // the zero hash is never cached
    // One request for version 3, one for version 4 and two with the zero hash make 4.
    EXPECT_EQ(Downloads("/bundles/tours"), 4);

    ASSERT_TRUE(AssetBundleCache::ClearCache());
    EXPECT_FALSE(AssetBundleCache::IsCached(Url("/bundles/tours"), hash, 3));
}

TEST_F(AssetBundleTest, BundlePlacesOnlyTheAssetsItHolds) {
    auto request = Fetch("/bundles/tours", Hash128{}, 0);
    ASSERT_NE(request->Bundle(), nullptr);
    GameObject* parent = GameObject::Create("Location");
    // The bundle decides whether a name may be placed, and the builder registered under that name
    // with Addressables makes the object. Both are needed, and without either one the result is
    // null.
    GameObject* placed = request->Bundle()->Instantiate("Teepee", parent);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), parent);
    EXPECT_EQ(request->Bundle()->Instantiate("Sundial", parent), nullptr); // listed, but nothing builds it
    EXPECT_EQ(request->Bundle()->Instantiate("Bee", parent), nullptr);     // not in the bundle
}

TEST_F(AssetBundleTest, FailedBundleRequestSaysWhyAndCachesNothing) {
    // A bad status shows up as an Http error, but a good answer with the wrong content leaves
    // Error() at None. Failed() is therefore the check that covers both, and ErrorText() gives the
    // reason.
    struct Case {
        const char* path;
        WebRequestError error;
        const char* text;
    };
    const Case cases[] = {
        {"/bundles/forbidden", WebRequestError::Http, "HTTP/1.1 403 Forbidden"},
        {"/bundles/missing", WebRequestError::Http, "HTTP/1.1 404 Not Found"},
        {"/bundles/page", WebRequestError::None, "Not an asset bundle"},
    };
    // A short text is still a valid, non-zero hash, so these requests could have been cached had
    // they succeeded. Without that, the IsCached check below would prove nothing.
    const Hash128 hash = Hash128::Parse("ff");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = Fetch(c.path, hash, 1);
        EXPECT_TRUE(request->Failed());
        EXPECT_EQ(request->Bundle(), nullptr);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_THAT(request->ErrorText(), ::testing::HasSubstr(c.text));
        EXPECT_FALSE(AssetBundleCache::IsCached(Url(c.path), hash, 1));
    }
}

TEST_F(AssetBundleTest, BundleFileLoadsFromDisk) {
    auto path = _data.File("local.bundle");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadFromFile opens the file.
    std::ofstream(path) << kBundle;
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Name(), "tours");
    LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromFile(_data.File("none.bundle")), nullptr);
    EXPECT_TRUE(log.Contains("No asset bundle"));
}

TEST(Hash128Test, TextRoundTripsAndBadTextGivesTheZeroHash) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Up to 32 hex digits are accepted in either case, and a shorter text is filled with zeros on
    // the right, so "ff" becomes ff followed by 30 zeros. One character that is no hex digit, or a
    // 33rd digit, turns the whole text into the zero hash.
    const Case cases[] = {
        {"0123456789ABCDEF0123456789abcdef", "0123456789abcdef0123456789abcdef"},
        {"ff", "ff000000000000000000000000000000"},
        {"", "00000000000000000000000000000000"},
        {"xyz", "00000000000000000000000000000000"},
        {"0123456789abcdef0123456789abcdef0", "00000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Hash128 hash = Hash128::Parse(c.text);
        EXPECT_EQ(hash.ToString(), c.expected);
        // ToString writes 32 lower-case digits, and parsing them again must give an equal hash,
        // for the zero hash too.
        EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
    }
    EXPECT_FALSE(Hash128::Parse("").IsValid());
    EXPECT_TRUE(Hash128::Parse("1").IsValid());
}

} // namespace
