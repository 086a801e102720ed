#pragma once
#include "challenges/model/AppNotificationItem.h"
#include "platform/runtime/Coroutine.h"
#include "platform/ui/ListCellView.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class RawImage;
class Text;
} // namespace platform

// One row of the inbox: the notice's texts, an unread marker, the other user's picture or the
// group's first four, and a second picture in its own frame. A tap on the row leads on.
class AppNotificationItemView : public platform::ListCellView {
public:
    using ChallengeAction = std::function<void(int challengeId, int notificationId, bool group)>;
    using RedirectAction = std::function<void(int notificationType, const std::string& email, const std::string& phone,
                                              const std::string& username, bool isLeaderboard, int leaderboardType,
                                              int leaderboardPeriod)>;

    inline static const std::string RowPrefix = "Notice";
    inline static const std::string HeaderName = "Header";
    inline static const std::string DescriptionName = "Description";
    inline static const std::string AcceptName = "Accept";
    inline static const std::string RejectName = "Reject";
    inline static const std::string UserPictureName = "UserPicture";
    inline static const std::string LoaderName = "Loader";
    inline static const std::string ChallengerFrameName = "ChallengerFrame";
    inline static const std::string ChallengerPictureName = "ChallengerPicture";
    inline static const std::string GroupName = "Group";
    inline static const std::string MoreName = "More";
    inline static const std::string MoreLabelName = "MoreLabel";
    inline static const std::string NewName = "New";
    static constexpr int GroupPictures = 4;

    // The row template, hidden, under parent.
    static AppNotificationItemView* Build(const std::string& name, platform::GameObject* parent);

    // Fills the row; its object takes the name RowPrefix followed by the notice's id.
    void Set(const AppNotificationItem& item);
    // The second picture, into its frame.
    void GetIconImage(const std::string& url, platform::RawImage* image);
    // The user picture (index 0) or a group picture, each with its spinner.
    void GetIconImage(const std::string& url, platform::RawImage* image, int index);

    void Redirect();
    void Accept();
    void Reject();

    ChallengeAction Accepted;
    ChallengeAction Rejected;
    RedirectAction Redirected;

    const std::vector<std::string>& Urls() const { return _urls; }
    platform::RawImage* ChallengerPicture() const;
    platform::RawImage* UserPicture() const;
    platform::RawImage* GroupPicture(int index) const;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<AppNotificationItemView>(*this); }

private:
    void Wire();
    platform::GameObject* Part(const std::string& name) const;
    platform::GameObject* Spinner(int index) const;
    void SetShown(const std::string& name, bool shown) const;
    platform::Coroutine Co_Picture(std::string url, platform::RawImage* image, int index);

    int _challengeId = 0;
    int _notificationId = 0;
    bool _groupChallenge = false;
    int _notificationType = 0;
    std::string _opponentEmail;
    std::string _opponentPhone;
    std::string _opponentName;
    bool _isLeaderboard = false;
    int _leaderboardType = 0;
    int _leaderboardPeriod = 0;
    std::vector<std::string> _urls;
    std::string _challengerUrl;
};
