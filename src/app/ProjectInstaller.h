#pragma once
#include "platform/wiring/Installer.h"
#include "shell/model/PlatformSettings.h"

#include <memory>
#include <optional>
#include <string>

class IAnalyticsEvents;
struct ScreenHooks;

// The bindings of the process-wide container: every service, connector and shared record of the
// app, in the wiring's order. It lives with the app because it binds every subsystem's records.
class ProjectInstaller : public platform::Installer {
public:
    // The installer's own settings object; consumers copy PlatformSettings out of it.
    struct Settings {
        ::PlatformSettings PlatformSettings;
    };

    // The settings resources of the back end's address and of the platform look.
    inline static const std::string EnvironmentResource = "ProductionSettings";
    inline static const std::string PlatformResource = "PlatformSettings";

    // What a test puts in place of the app's own; each one left empty is the app's.
    struct StandIns {
        // Receives the analytics events in place of the notifications service.
        std::shared_ptr<IAnalyticsEvents> Analytics;
        // The screen base's ways into the services, in place of those made from the connectors.
        std::shared_ptr<ScreenHooks> Hooks;
        // The platform look and build in place of the settings resource.
        std::shared_ptr<::PlatformSettings> Platform;
    };

    ProjectInstaller() = default;
    // apiUrl, when given, replaces the configured back-end address (the demo back end, --api-url).
    explicit ProjectInstaller(std::optional<std::string> apiUrl, StandIns standIns = {})
        : _apiUrl(std::move(apiUrl)), _standIns(std::move(standIns)) {}

    void InstallBindings(platform::DiContainer& container) override;

private:
    std::optional<std::string> _apiUrl;
    StandIns _standIns;
};
