/*
 * Checks the asset download screen, first its two progress formulas alone and then the whole visit
 * against a loopback server. A test queues an asset in the shared RoutineData, opens the screen by
 * a signal that carries a cancel callback, and clicks download; frames are then stepped until the
 * status is no longer a percentage. The outcome shows in the asset lists, the saved preferences,
 * the bundle cache and the number of cancel calls. Back ends a visit and drops what was pending.
 */
#include "ShellSceneFixture.h"

#include "platform/assets/AssetBundleCache.h"
#include "platform/runtime/FramePump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/screens/DownloadAssets.h"
#include "shell/model/Strings.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace shellscene;
using ::testing::ElementsAre;

namespace {

struct ProgressCase {
    float Progress;
    const char* Text;
    float Fill;
};

// The percent is cut, not rounded: 0.456 shows "45%" while the fill is 0.456 + 0.1 = 0.556.
// FillFor does not stop at 1, as 0.999 gives 1.099; the bar itself is expected to.
TEST(DownloadProgress, ShowsTheWholePercentCutAndAFillATenthAhead) {
    const ProgressCase cases[] = {
        {0.0f, "0%", 0.1f}, {0.456f, "45%", 0.556f}, {0.099f, "9%", 0.199f}, {0.5f, "50%", 0.6f}, {0.999f, "99%", 1.099f},
    };
    for (const ProgressCase& c : cases) {
        EXPECT_EQ(DownloadAssets::ProgressText(c.Progress), c.Text) << c.Progress;
        EXPECT_NEAR(DownloadAssets::FillFor(c.Progress), c.Fill, 1e-5f) << c.Progress;
    }
}

const char* kBundle = R"({"name":"stop","assets":["Teepee"]})";

class AssetDownload : public ShellSceneFixture {
protected:
    void SetUp() override {
        ShellSceneFixture::SetUp();
        // One route with a usable bundle and two that must fail: a refusal by status 403, and a
        // web page sent without an error status, which has to be turned down for its content.
        Server().Route("GET", "/bundles/stop", loopback::Answer::Text(kBundle, "application/octet-stream"));
        Server().Route("GET", "/bundles/denied", loopback::Answer::Text("denied", "text/plain", 403));
        Server().Route("GET", "/bundles/page", loopback::Answer::Text("<html></html>", "text/html"));
        MainScene::RegisterScreen(ScreenName::DownloadAssets,
                                  [](platform::GameObject& view) { return view.AddComponent<DownloadAssets>(); });
        OpenMainScene();
        screen = ScreenOf<DownloadAssets>(ScreenName::DownloadAssets);
        routineData = Project().Resolve<RoutineData>();
    }

    // Appends to the pending list, of which the screen takes the first entry. The leading slash is
    // cut before UrlOf, and the copy is returned so that a test can compare the address, hash and
    // version.
    SceneAsset Pending(const std::string& path) {
        SceneAsset asset;
        asset.Id = 5;
        asset.Name = "Teepee";
        asset.Version = 2;
        asset.Hash = "0123456789abcdef0123456789abcdef";
        asset.Url = UrlOf(path.substr(1));
        routineData->SceneAssetsData.NewSceneAssets.push_back(asset);
        return asset;
    }
    void Open() {
        GoToScreenSignal signal;
        signal.ScreenName = ScreenName::DownloadAssets;
        signal.IsForced = true;
        // Counts the visits that Back really ended; opening the screen does not change it.
        signal.CancelCallback = [this] { ++cancels; };
        Bus().Fire(signal);
    }
    // Downloads and steps frames until the status leaves the percentages; the statuses seen on the way.
    std::vector<std::string> RunDownload() {
        std::vector<std::string> seen;
        // A fatal assertion cannot stand in a function that returns a value, so this one lets the
        // run go on.
        EXPECT_TRUE(DownloadButton()->Click());
        // The last character tells whether the download is still running, so the status must not
        // be empty here. The limit of 600 frames ends a stuck download, and the caller's check of
        // the final status then fails.
        for (int frame = 0; frame < 600 && Status().back() == '%'; ++frame) {
            seen.push_back(Status());
            CheckFillFollowsStatus();
            EXPECT_FALSE(Back()->interactable());
            EXPECT_FALSE(DownloadButton()->interactable());
            // Wait on the socket between frames, as the app's loop does, so a busy machine cannot
            // stretch the download past the frames allowed.
            if (platform::FramePumps::AnyPending()) platform::FramePumps::WaitAny(10);
            Step();
        }
        return seen;
    }
    // The fill is the shown percent plus a tenth, within the percent's cut.
    void CheckFillFollowsStatus() {
        // The number is read up to the percent sign, so "45%" gives 0.45. The cut hides less than
        // 0.01, so for progress 0.456 the fill of 0.556 has to lie between 0.55 and 0.56. Both
        // bounds stop at 1 because the bar does, and the small tolerance covers float error.
        const float percent = std::strtof(Status().c_str(), nullptr) / 100.0f;
        const float fill = screen->_progressFill->fillAmount();
        EXPECT_GE(fill + 1e-5f, std::min(1.0f, percent + 0.1f)) << Status();
        EXPECT_LT(fill, std::min(1.0f, percent + 0.11f) + 1e-5f) << Status();
    }
    platform::Button* DownloadButton() const { return screen->_downloadButton.Get(); }
    platform::Button* Back() const {
        return screen->gameObject()->FindChild(DownloadAssets::BackName)->GetComponent<platform::Button>();
    }
    std::string Status() const { return screen->_statusText->text(); }
    bool StatusShown() const { return screen->_statusText->gameObject()->activeSelf(); }
    SceneAssetsData& Assets() const { return routineData->SceneAssetsData; }

    DownloadAssets* screen = nullptr;
    std::shared_ptr<RoutineData> routineData;
    int cancels = 0;
};

TEST_F(AssetDownload, ShowingResetsTheScreenAndLogsIt) {
    Open();
    EXPECT_FALSE(StatusShown());
    EXPECT_FLOAT_EQ(screen->_progressFill->fillAmount(), 0.0f);
    EXPECT_TRUE(DownloadButton()->interactable());
    EXPECT_THAT(_analytics->Events, ElementsAre("download_assets_screen"));
}

TEST_F(AssetDownload, TheFirstPendingAssetIsDownloadedWithProgressAndRecordedOnce) {
    const SceneAsset asset = Pending("/bundles/stop");
    Open();
    auto seen = RunDownload();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "0%") << "the first step shows the request at its start";
    EXPECT_EQ(Status(), DownloadAssets::CompletedText);
    EXPECT_FLOAT_EQ(screen->_progressFill->fillAmount(), 1.0f);
    EXPECT_TRUE(Back()->interactable());
    EXPECT_FALSE(DownloadButton()->interactable()) << "until the screen is shown again";
    // The cache is asked with the same address, hash and version that Pending queued.
    EXPECT_TRUE(platform::AssetBundleCache::IsCached(asset.Url, platform::Hash128::Parse(asset.Hash), 2));

    ASSERT_EQ(Assets().SceneAssets.size(), 1u);
    EXPECT_EQ(Assets().SceneAssets[0].Url, asset.Url);
    EXPECT_THAT(Assets().SceneAssetsIds, ElementsAre(5));
    EXPECT_EQ(Assets().NewSceneAssets.size(), 1u) << "the asset stays pending until back";
    const std::string assetJson = R"({"Id":5,"Name":"Teepee","Version":2,"Hash":"0123456789abcdef0123456789abcdef","Url":")" +
                                  asset.Url + R"("})";
    // Compared as exact text, so the order of the fields counts. The asset is in both lists
    // because saving happens on completion, before Back empties the pending one.
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::SceneAssetsIds, ""),
              R"({"SceneAssets":[)" + assetJson + R"(],"NewSceneAssets":[)" + assetJson + R"(],"SceneAssetsIds":[5]})");

    // The asset is still pending, so a second visit downloads it again; neither the list nor the
    // ids may grow.
    Open();
    RunDownload();
    EXPECT_EQ(Status(), DownloadAssets::CompletedText);
    EXPECT_EQ(Assets().SceneAssets.size(), 1u) << "a repeated download records nothing new";
    EXPECT_THAT(Assets().SceneAssetsIds, ElementsAre(5));

    // The screen was opened twice but left by Back once, hence one cancel call.
    ASSERT_TRUE(Back()->Click());
    EXPECT_TRUE(Assets().NewSceneAssets.empty());
    EXPECT_EQ(cancels, 1);
}

TEST_F(AssetDownload, AFailedDownloadRecordsNothingAndBackDropsTheAsset) {
    // Back clears the pending list at the end of each round; otherwise the next round would take
    // the old asset first and never reach its own path.
    for (const char* path : {"/bundles/denied", "/bundles/page"}) {
        SCOPED_TRACE(path);
        Pending(path);
        Open();
        RunDownload();
        EXPECT_EQ(Status(), DownloadAssets::FailedText);
        EXPECT_TRUE(Assets().SceneAssets.empty());
        EXPECT_TRUE(Assets().SceneAssetsIds.empty());
        // A failure must not write the preferences at all, not even with empty lists.
        EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::SceneAssetsIds));
        EXPECT_TRUE(Back()->interactable());
        ASSERT_TRUE(Back()->Click());
        EXPECT_TRUE(Assets().NewSceneAssets.empty());
    }
    EXPECT_EQ(cancels, 2);
}

TEST_F(AssetDownload, WithNothingPendingDownloadAndBackOnlySaySo) {
    Open();
    ASSERT_TRUE(DownloadButton()->Click());
    EXPECT_TRUE(StatusShown());
    EXPECT_EQ(Status(), DownloadAssets::NothingPendingText);
    EXPECT_TRUE(DownloadButton()->interactable());
    // With nothing pending Back takes the click but does not end the visit: the message stays and
    // the cancel callback is not called.
    ASSERT_TRUE(Back()->Click());
    EXPECT_EQ(Status(), DownloadAssets::NothingPendingText);
    EXPECT_EQ(cancels, 0);
    // Lets any request under way arrive before the count is read as zero.
    Settle();
    EXPECT_EQ(Requests("GET", "/bundles/stop"), 0);
}

} // namespace
