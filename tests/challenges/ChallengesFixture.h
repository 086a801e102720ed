/*
 * Gives a test a signed-in session whose HTTP traffic can be scripted and read back. SetUp builds
 * the project container, hangs a scene container under it and starts recording navigation signals.
 * A test then sets answers with Route, drives the handlers and checks _data, _navigated or the
 * posted bodies.
 */
#pragma once
#include "backend/AccountTypeData.h"
#include "backend/AppNotificationData.h"
#include "backend/BadgesData.h"
#include "backend/BadgesHandler.h"
#include "backend/FavoritesData.h"
#include "backend/FavoritesHandler.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"
#include "backend/HttpData.h"
#include "backend/ProfileData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/wiring/DiContainer.h"
#include "platform/wiring/SignalBus.h"
#include "shell/screens/GoToScreenSignal.h"
#include "shell/screens/ScreenData.h"
#include "support/PumpUntil.h"
#include "support/SceneFixture.h"
#include "support/SessionInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The app's connectors and records on a fresh loopback back end, signed in, and a scene's container
// of their own over them whose navigation signals are recorded.
class ChallengesFixture : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        BuildProject();
        _container = Project().CreateChild();
        _container->BindSingle<platform::SignalBus>();
        _container->Start();
        // The signal is declared on the bus before it is subscribed to, and both come before
        // SignIn, so navigation fired while signing in is recorded as well.
        _container->Resolve<platform::SignalBus>()->DeclareSignal<GoToScreenSignal>();
        _container->Resolve<platform::SignalBus>()->Subscribe<GoToScreenSignal>(
            [this](const GoToScreenSignal& signal) { _navigated.push_back(signal); });
        SignIn(*_container);
        _data = _container->Resolve<ChallengeData>();
        AnswerUnreadCount();
    }

    void Route(const std::string& path, const std::string& body) { RouteJson("POST", path, body); }
    // Copies the body of each POST received on the path and drops the rest of the request. An
    // empty vector means nothing was posted there.
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> bodies;
        for (const auto& request : Received("POST", path)) bodies.push_back(request.Body);
        return bodies;
    }

    std::unique_ptr<platform::DiContainer> _container;
    std::shared_ptr<ChallengeData> _data;
    // Grows over the whole test, so a check on its size also counts signals from earlier steps.
    std::vector<GoToScreenSignal> _navigated;
};
