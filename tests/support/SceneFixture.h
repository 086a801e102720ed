#pragma once
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/ProjectContext.h"
#include "shell/model/PlatformSettings.h"
#include "shell/model/ScreenName.h"
#include "support/AppScreenGroups.h"
#include "support/RecordedAnalytics.h"
#include "support/SessionFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DiContainer;
class SignalBus;
}

namespace testsupport {

// The real main scene over a session: the process-wide container from the app's installer (see
// SessionInstaller), the screens a test registers (from the app's screen table, or probes), and
// recorded analytics.
class SceneFixture : public SessionFixture {
protected:
    using SessionFixture::SessionFixture;

    // Builds and starts the process-wide container once, with platform as the platform settings.
    void BuildProject(std::shared_ptr<PlatformSettings> platform = std::make_shared<PlatformSettings>());
    // Loads the main scene with the screens registered so far; no frame runs yet.
    static void LoadMainScene();

    static platform::DiContainer& Project() { return ProjectContext::Container(); }
    template <class T>
    static std::shared_ptr<T> Get() {
        return Project().template Resolve<T>();
    }
    static void Step(float dt = platform::Engine::DefaultStep) { platform::Engine::Step(dt); }
    static platform::GameObject* Canvas();
    template <class T>
    static T* ScreenOf(ScreenName name) {
        auto* view = Canvas()->FindChild(ScreenNames::Name(name));
        return view ? view->GetComponent<T>() : nullptr;
    }
    static platform::SignalBus& Bus();
    // Every navigation signal from now on is appended to signals.
    static void RecordNavigation(std::vector<GoToScreenSignal>& signals);

    std::shared_ptr<RecordedAnalytics> _analytics = std::make_shared<RecordedAnalytics>();
};

} // namespace testsupport
