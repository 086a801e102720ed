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
#include "shell/GoToScreenSignal.h"
#include "shell/ScreenData.h"
#include "support/PumpUntil.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The challenge connectors and their records on a fresh loopback back end, signed in; navigation
// signals are recorded.
class ChallengesFixture : public testsupport::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        _container.BindSingle<platform::SignalBus>();
        _container.BindSingle<ScreenData>();
        _container.BindSingle<HttpData>();
        _container.BindSingle<ProfileData>();
        _container.BindSingle<AccountTypeData>();
        _container.BindSingle<GoalData>();
        _container.BindSingle<BadgesData>();
        _container.BindSingle<FavoritesData>();
        _container.BindSingleStartup<GoalHandler>();
        _container.BindSingle<BadgesHandler>();
        _container.BindSingle<FavoritesHandler>();
        _container.BindSingle<ChallengeData>();
        _container.BindSingle<AppNotificationData>();
        _container.BindSingle<ChallengesHandler>();
        _container.BindSingle<AppNotificationsHandler>();
        _container.Start();
        _container.Resolve<platform::SignalBus>()->DeclareSignal<GoToScreenSignal>();
        _container.Resolve<platform::SignalBus>()->Subscribe<GoToScreenSignal>(
            [this](const GoToScreenSignal& signal) { _navigated.push_back(signal); });
        SignIn(_container);
        _data = _container.Resolve<ChallengeData>();
        AnswerUnreadCount();
    }

    void Route(const std::string& path, const std::string& body) { RouteJson("POST", path, body); }
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> bodies;
        for (const auto& request : Received("POST", path)) bodies.push_back(request.Body);
        return bodies;
    }

    platform::DiContainer _container;
    std::shared_ptr<ChallengeData> _data;
    std::vector<GoToScreenSignal> _navigated;
};
