#pragma once
#include "backend/AccountTypeData.h"
#include "backend/BadgesData.h"
#include "backend/BadgesHandler.h"
#include "backend/FavoritesData.h"
#include "backend/FavoritesHandler.h"
#include "backend/GoalData.h"
#include "backend/GoalHandler.h"
#include "backend/HttpData.h"
#include "backend/ProfileData.h"
#include "platform/wiring/DiContainer.h"
#include "support/SessionFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One slot call as a test saw it.
struct SlotCall {
    bool success = false;
    std::string message;
    std::string error;
};

inline Badge BadgeWithId(int id) {
    Badge badge;
    badge.Id = id;
    return badge;
}

inline FavoritesItem FavoriteWithId(int id) {
    FavoritesItem item;
    item.Id = id;
    return item;
}

// The container with the session records and these connectors, wired to a fresh loopback back end
// and a fresh data folder; the user is signed in with "old-token"; LogoutAction counts its runs.
class BackendFixture : public testsupport::SessionFixture {
protected:
    BackendFixture() : SessionFixture("old-token") {}
    void SetUp() override;

    // Sends afresh and returns what reached method and path: exactly one request, carrying the JSON
    // "Content-Type" once; nothing (and a failure) when it is not exactly one.
    std::optional<loopback::RecordedRequest> SentOnce(const std::function<void()>& send, const std::string& method,
                                                      const std::string& path);
    // The bearer "old-token" when authorized, else no Authorization header at all.
    static void ExpectBearer(const loopback::RecordedRequest& request, bool authorized);
    // Slots that record every call.
    GoalHandler::GoalCallback Record(std::vector<SlotCall>& calls);
    FavoritesHandler::AddCallback RecordAdd(std::vector<SlotCall>& calls);

    platform::DiContainer _container;
    std::shared_ptr<HttpData> _http;
    std::shared_ptr<ProfileData> _profile;
    std::shared_ptr<AccountTypeData> _accountType;
    std::shared_ptr<GoalData> _goal;
    std::shared_ptr<BadgesData> _badges;
    std::shared_ptr<FavoritesData> _favorites;
    std::shared_ptr<GoalHandler> _goals;
    std::shared_ptr<BadgesHandler> _badgesHandler;
    std::shared_ptr<FavoritesHandler> _favoritesHandler;
    int _logouts = 0;
};
