#pragma once
#include "platform/wiring/Installer.h"
#include "support/RecordedAnalytics.h"

#include <memory>

namespace testsupport {

// The records and connectors every screen of a session takes (profile, screen state and hooks,
// the back end's address and token, goals, badges, notices, A/B switches, routine and challenge
// records, the app-content connector), with the analytics recorded. A fixture's installer adds
// what its own screens take.
class SessionInstaller : public platform::Installer {
public:
    explicit SessionInstaller(std::shared_ptr<RecordedAnalytics> analytics) : _analytics(std::move(analytics)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<RecordedAnalytics> _analytics;
};

} // namespace testsupport
