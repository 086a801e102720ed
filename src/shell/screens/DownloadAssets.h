#pragma once
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class IAnalyticsEvents;
struct RoutineData;

// Downloads the first pending scene asset bundle through the bundle cache, with a progress bar and
// a percentage, and records it as downloaded. The opener puts the asset among the pending ones and
// passes a cancel callback, which back runs after dropping the asset. No loading watchdog here.
class DownloadAssets : public ScreenBase {
public:
    inline static const std::string DownloadName = "Download";
    inline static const std::string TotalSizeName = "TotalSize";
    inline static const std::string ProgressBarName = "ProgressBar";
    inline static const std::string FillName = "Fill";
    inline static const std::string StatusName = "Status";
    inline static const std::string BackName = "Back";

    inline static const std::string FailedText = " DOWNLOAD FAILED";
    inline static const std::string CompletedText = "100% - DOWNLOAD COMPLETED";
    inline static const std::string NothingPendingText = "NOTHING TO DOWNLOAD";

    // What the screen shows while the request is at progress p (0..1): the whole percent, cut not
    // rounded, and a fill a tenth ahead.
    static std::string ProgressText(float progress);
    static float FillFor(float progress);

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // No watchdog: the per-frame step is empty.
    void Update() override {}
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnDownloadClicked();

    platform::Ref<platform::Button> _downloadButton;
    platform::Ref<platform::Text> _totalSizeText;
    platform::Ref<platform::Image> _progressFill;
    platform::Ref<platform::Text> _statusText;

private:
    platform::Coroutine Co_Download();
    void SetStatus(const std::string& text);
    void SetFill(float amount);
    void SetBackUsable(bool usable);

    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<IAnalyticsEvents> _notificationHandler;
    Action _noCallback;
    bool _downloading = false;
};
