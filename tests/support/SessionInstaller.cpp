/*
 * Fills a container by running the app's installer with replacements for analytics, hooks and
 * platform settings.
 */
#include "support/SessionInstaller.h"

#include "app/ProjectInstaller.h"
#include "backend/HttpData.h"
#include "shell/screens/ScreenHooks.h"

namespace testsupport {

void SessionInstaller::InstallBindings(platform::DiContainer& container) {
    ProjectInstaller::StandIns standIns;
    standIns.Analytics = _analytics;
    standIns.Hooks = std::make_shared<ScreenHooks>();
    standIns.Platform = _platform;
    // The address is read at this point, so HttpData::URL must be set before the container is
    // built.
    ProjectInstaller app(HttpData::URL, std::move(standIns));
    app.InstallBindings(container);
}

std::shared_ptr<PlatformSettings> SessionInstaller::Build(int buildVersion) {
    auto settings = std::make_shared<PlatformSettings>();
    settings->BuildVersion = buildVersion;
    return settings;
}

} // namespace testsupport
