#pragma once
#include "platform/wiring/Installer.h"
#include "shell/model/PlatformSettings.h"
#include "support/RecordedAnalytics.h"

#include <memory>

namespace testsupport {

// The app's own installer, on the back end HttpData::URL names, with what a test cannot take from
// the app put in its place: the analytics recorded, screen hooks that reach no service, and the
// given platform settings instead of the settings resource.
class SessionInstaller : public platform::Installer {
public:
    explicit SessionInstaller(std::shared_ptr<RecordedAnalytics> analytics,
                              std::shared_ptr<PlatformSettings> platform = std::make_shared<PlatformSettings>())
        : _analytics(std::move(analytics)), _platform(std::move(platform)) {}
    void InstallBindings(platform::DiContainer& container) override;

    // Platform settings of the given build.
    static std::shared_ptr<PlatformSettings> Build(int buildVersion);

private:
    std::shared_ptr<RecordedAnalytics> _analytics;
    std::shared_ptr<PlatformSettings> _platform;
};

} // namespace testsupport
