/*
 * Gives the challenge and inbox tests one place to trigger a request and read back its outcome.
 * SetUp binds and resolves the two data records and the two handlers, then RecordEverySlot routes
 * their differently shaped slots into _told. SendAndSettle empties _told, runs the call, waits and
 * returns the entries. Tests check the records through the same shared pointers, which hold what
 * the handlers wrote.
 */
#pragma once
#include "BackendFixture.h"
#include "backend/AppNotificationData.h"
#include "backend/AppNotificationsHandler.h"
#include "backend/ChallengeData.h"
#include "backend/ChallengesHandler.h"

#include <string>
#include <vector>

// One call of any challenge or inbox slot, flattened.
struct ChallengeTold {
    ChallengeTold() = default;
    // Trailing arguments may be left out: {true, "", "", 1} is a success with count 1 and pending
    // 0. The constructor is not explicit, so such brace lists convert directly in push_back and in
    // the test tables.
    ChallengeTold(bool success_, std::string message_ = "", std::string error_ = "", int count_ = 0, int pending_ = 0)
        : success(success_), message(std::move(message_)), error(std::move(error_)), count(count_), pending(pending_) {}

    bool success = false;
    std::string message;
    std::string error;
    int count = 0; // the page count, or the unread count
    int pending = 0;
    bool operator==(const ChallengeTold&) const = default;
};

// Lets GoogleTest show the five fields in a failed comparison.
inline std::ostream& operator<<(std::ostream& out, const ChallengeTold& told) {
    return out << "(" << told.success << ", \"" << told.message << "\", \"" << told.error << "\", " << told.count
               << ", " << told.pending << ")";
}

// The back-end fixture with the challenge and inbox connectors and their shared records; every slot
// of both connectors records into _told.
class ChallengeConnectorsFixture : public BackendFixture {
protected:
    // RecordEverySlot must come last, since it assigns to members of the handlers resolved just
    // before it.
    void SetUp() override {
        BackendFixture::SetUp();
        _container.BindSingle<ChallengeData>();
        _container.BindSingle<AppNotificationData>();
        _container.BindSingle<ChallengesHandler>();
        _container.BindSingle<AppNotificationsHandler>();
        _challengeData = _container.Resolve<ChallengeData>();
        _noticeData = _container.Resolve<AppNotificationData>();
        _challenges = _container.Resolve<ChallengesHandler>();
        _notices = _container.Resolve<AppNotificationsHandler>();
        RecordEverySlot();
    }

    void RecordEverySlot() {
        // Two lambdas cover the common slot shapes: flag and text, or flag, text and error code.
        auto status = [this](bool success, const std::string& message) { _told.push_back({success, message}); };
        auto result = [this](bool success, const std::string& message, const std::string& error) {
            _told.push_back({success, message, error});
        };
        // The third argument is expected to be empty and is checked here instead of being
        // recorded, so a value in it fails whichever test made the call.
        _challenges->OnCreateChallengeResponse = [this](bool success, const std::string& link, const std::string& unused,
                                                        const std::string& error) {
            EXPECT_EQ(unused, "");
            _told.push_back({success, link, error});
        };
        _challenges->OnCreateGroupChallengeResponse = result;
        // The slot passes the count before the error, while the record takes the error first;
        // hence the swapped order.
        _challenges->OnGetAllResponse = [this](bool success, const std::string& message, int count,
                                               const std::string& error) {
            _told.push_back({success, message, error, count});
        };
        _challenges->OnRespond = status;
        _challenges->OnDelete = status;
        _challenges->OnFriendsReceived = status;
        _challenges->OnConfirmChallengeResponse = result;
        _challenges->OnResendChallengeReceived = status;
        _challenges->OnRematchReceived = result;
        _notices->OnGetAppNotifications = status;
        _notices->OnSet = status;
        // Two numbers and no text: unread goes to count, pending challenges to pending.
        _notices->OnGetTotalUnread = [this](bool success, int unread, int pending) {
            _told.push_back({success, "", "", unread, pending});
        };
        _notices->OnNudgeSent = status;
    }

    // Sends and waits for every answer; returns what the slots were told.
    std::vector<ChallengeTold> SendAndSettle(const std::function<void()>& send) {
        // Must precede send: a repeated invitation is answered inside the call, and clearing later
        // would lose that entry.
        _told.clear();
        send();
        Settle();
        return _told;
    }

    std::shared_ptr<ChallengeData> _challengeData;
    std::shared_ptr<AppNotificationData> _noticeData;
    std::shared_ptr<ChallengesHandler> _challenges;
    std::shared_ptr<AppNotificationsHandler> _notices;
    std::vector<ChallengeTold> _told;
};
