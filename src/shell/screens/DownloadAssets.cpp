/*
 * Downloads the first pending scene asset and shows its progress. Show resets the view; a click on
 * the download button starts Co_Download, which polls the bundle request each frame and, on
 * success, records the asset in the shared RoutineData and in PlayerPrefs. The asset stays at the
 * front of NewSceneAssets until OnBackClicked removes it. The _downloading flag keeps a second
 * download from starting meanwhile.
 */
#include "shell/screens/DownloadAssets.h"

#include "backend/IAnalyticsEvents.h"
#include "backend/RoutineData.h"
#include "platform/assets/AssetBundleCache.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Hash128.h"
#include "platform/ui/Image.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewParts.h"

#include <algorithm>
#include <cmath>

std::string DownloadAssets::ProgressText(float progress) {
    // Rounds down, so 0.999 reads "99%" and "100%" appears only at full progress.
    return std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%";
}

// The bar runs a tenth ahead of the text: 0.25 fills 0.35. Above 0.9 the sum passes 1, and SetFill
// clamps it.
float DownloadAssets::FillFor(float progress) { return progress + 0.1f; }

void DownloadAssets::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // Either may be missing, so the click handlers test the data and Show tests the event handler.
    _routineData = container.TryResolve<RoutineData>();
    _notificationHandler = container.TryResolve<IAnalyticsEvents>();
}

void DownloadAssets::Awake() {
    ScreenBase::Awake();
    platform::GameObject* view = gameObject();
    // References that are already set are kept; the others are looked up by name under this view.
    if (!_downloadButton) _downloadButton = ViewParts::Part<platform::Button>(view, DownloadName);
    if (!_totalSizeText) _totalSizeText = ViewParts::Part<platform::Text>(view, TotalSizeName);
    if (!_progressFill) {
        _progressFill = ViewParts::Part<platform::Image>(ViewParts::Child(view, ProgressBarName), FillName);
        _progressFill->SetType(platform::Image::Type::Filled);
    }
    if (!_statusText) _statusText = ViewParts::Part<platform::Text>(view, StatusName);
    if (!_backButton) _backButton = ViewParts::Part<platform::Button>(view, BackName);
}

void DownloadAssets::OnEnable() {
    ScreenBase::OnEnable();
    if (auto* button = _downloadButton.Get()) {
        platform::Ref<DownloadAssets> self(this);
        // Added on each enable and removed in OnDisable; otherwise, after a second enable, one
        // click would call the handler twice.
        button->onClick.AddListener([self] {
            if (self) self->OnDownloadClicked();
        });
    }
}

void DownloadAssets::OnDisable() {
    ScreenBase::OnDisable();
    // Clears every listener on the button, including any added elsewhere.
    if (auto* button = _downloadButton.Get()) button->onClick.RemoveAllListeners();
}

void DownloadAssets::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The base class handles the signal first; one meant for another screen then leaves this
    // view's state alone.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    _noCallback = gotoScreenSignal.CancelCallback;
    if (_notificationHandler) _notificationHandler->LogEvent("download_assets_screen");
    if (auto* button = _downloadButton.Get()) button->SetInteractable(true);
    // Hidden until SetStatus has something to say and activates it again.
    if (auto* status = _statusText.Get()) status->gameObject()->SetActive(false);
    SetFill(0.0f);
}

void DownloadAssets::SetStatus(const std::string& text) {
    auto* status = _statusText.Get();
    if (!status) return;
    status->gameObject()->SetActive(true);
    status->SetText(text);
}

void DownloadAssets::SetFill(float amount) {
    if (auto* fill = _progressFill.Get()) fill->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void DownloadAssets::SetBackUsable(bool usable) {
    if (auto* back = _backButton.Get()) back->SetInteractable(usable);
}

void DownloadAssets::OnDownloadClicked() {
    // Drops clicks while the screen is inactive or a download is under way.
    if (!IsActive || _downloading) return;
    if (!_routineData || _routineData->SceneAssetsData.NewSceneAssets.empty()) {
        SetStatus(NothingPendingText);
        return;
    }
    StartCoroutine(Co_Download());
}

platform::Coroutine DownloadAssets::Co_Download() {
    _downloading = true;
    // Back stays disabled for the whole download, because OnBackClicked erases the entry being
    // fetched.
    SetBackUsable(false);
    if (auto* button = _downloadButton.Get()) button->SetInteractable(false);
    // A copy: the list may change while the bundle is on its way.
    const SceneAsset asset = _routineData->SceneAssetsData.NewSceneAssets.front();
    auto request = platform::AssetBundleCache::GetAssetBundle(asset.Url, platform::Hash128::Parse(asset.Hash),
                                                              asset.Version);
    while (!request->IsDone()) {
        const float progress = request->Progress();
        SetFill(FillFor(progress));
        SetStatus(ProgressText(progress));
        // Repeated each frame because Show enables the button again, even during a download.
        if (auto* button = _downloadButton.Get()) button->SetInteractable(false);
        co_await platform::NextFrame();
    }
    // A page that is no bundle fails too: nothing usable arrived.
    if (request->Failed()) {
        platform::Log::Warning("Scene asset " + asset.Name + " not downloaded: " + request->ErrorText());
        SetStatus(FailedText);
    } else {
        SetStatus(CompletedText);
        // Sets the bar to full explicitly, since the loop can end before it has drawn the last
        // progress value.
        SetFill(1.0f);
        SceneAssetsData& assets = _routineData->SceneAssetsData;
        // An asset whose id is already listed is not added twice. Both lists are extended
        // together, so they stay in step.
        if (std::find(assets.SceneAssetsIds.begin(), assets.SceneAssetsIds.end(), asset.Id) ==
            assets.SceneAssetsIds.end()) {
            assets.SceneAssets.push_back(asset);
            assets.SceneAssetsIds.push_back(asset.Id);
        }
        // Saved after the lists are updated, so the stored record includes the new asset.
        platform::PlayerPrefs::SetString(Strings::SceneAssetsIds, platform::ToJson(assets));
    }
    // Reached after success and failure alike, so Back works again either way.
    SetBackUsable(true);
    _downloading = false;
}

void DownloadAssets::OnBackClicked() {
    if (!IsActive) return;
    if (!_routineData || _routineData->SceneAssetsData.NewSceneAssets.empty()) {
        SetStatus(NothingPendingText);
        return;
    }
    auto& pending = _routineData->SceneAssetsData.NewSceneAssets;
    // Leaving drops the front entry whether or not it was downloaded: with A and B pending, the
    // next download takes B.
    pending.erase(pending.begin());
    if (_noCallback) {
        // Calls a copy, so a callback that leads to a new Show and replaces _noCallback does not
        // destroy the function while it runs.
        Action callback = _noCallback;
        callback();
    }
}
