#pragma once
#include "platform/wiring/Installer.h"
#include "shell/model/PlatformSettings.h"

#include <optional>
#include <string>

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

    ProjectInstaller() = default;
    // apiUrl, when given, replaces the configured back-end address (the demo back end, --api-url).
    explicit ProjectInstaller(std::optional<std::string> apiUrl) : _apiUrl(std::move(apiUrl)) {}

    void InstallBindings(platform::DiContainer& container) override;

private:
    std::optional<std::string> _apiUrl;
};
