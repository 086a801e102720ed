#pragma once
#include "backend/ConnectorBase.h"
#include "shell/model/INotificationBackend.h"

#include <functional>
#include <memory>
#include <string>

struct BadgesData;
class NotificationData;
struct RoutineData;

// App-wide content and small per-user facts: the daily tip, feedback, terms and privacy texts, the local
// reminder texts and switch, the version check and build report, friend points, the badge share, the
// home totals and the rating date. Its start-up step sets the process-wide default "Content-Type".
class MiscHandler : public ConnectorBase, public INotificationBackend {
public:
    using TextCallback = std::function<void(bool success, const std::string& text)>;
    using AnswerTextCallback = std::function<void(const std::string& answer)>;
    using VersionCallback = std::function<void(int minimumVersion, int currentVersion)>;
    using AcceptedCallback = std::function<void(bool accepted)>;
    using PointsCallback = std::function<void(int totalFriendPoints)>;
    using HomePageCallback = std::function<void(bool success, int consecutiveDays, const std::string& uniqueDays,
                                                const std::string& totalRoutines, const std::string& latestBadgeImage,
                                                int wonChallenges, int tiedChallenges, int activeChallenges)>;

    void Construct(platform::DiContainer& container);
    void Initialize();

    // languageIndex: 1 English, 2 Spanish, 3 French.
    void GetDailyTip(int languageIndex);
    void Feedback(const std::string& feedback);
    void GetTerms();
    void GetPrivacyPolicy();
    void GetNotificationsList() override;
    void GetVersion();
    void SendVersion(int version);
    void GetFriendPoints();
    // enable: 0 or 1.
    void EnableNotifications(int enable);
    void EnableNotifications(bool enable) override { EnableNotifications(enable ? 1 : 0); }
    void AddShareBadge();
    void GetHomePageData();
    void GetRateDate();
    // Today in UTC ("yyyy-MM-dd") as the query's "date"; no body.
    void SetRateDate();

    TextCallback OnDailyTipResponse;
    TextCallback OnFeedbackResponse;
    TextCallback OnTermsResponse;
    TextCallback OnPrivacyPolicyResponse;
    AnswerTextCallback OnNotificationsResponse;
    VersionCallback OnVersionResponse;
    AcceptedCallback OnSendVersionResponse;
    PointsCallback OnGetPointsResponse;
    HomePageCallback OnHomePageDataResponse;

private:
    void SendFeedback(const std::string& feedback, const Attempt& attempt);
    void OnFeedbackAnswer(const Answer& answer, const Attempt& attempt, const std::string& feedback);
    // GET of a text under `key`, told through `slot`.
    void GetText(const std::string& path, const char* key, TextCallback MiscHandler::*slot);
    void OnRateDateAnswer(const Answer& answer, const char* key);

    std::shared_ptr<NotificationData> _notificationData;
    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<BadgesData> _badgesData;
};
