#pragma once
#include "backend/PointsPerFriend.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "shell/screens/ScreenBase.h"
#include "shell/effects/StarScaleInScaleOut.h"

#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

class ChibiRuviHandler;
class NotificationHandler;
class PopUpInOutAnimation;
struct RoutineData;

// The end of a routine. After a finished routine: the points, first a panel of twinkling stars,
// then on a tap the point rows one by one and the spinning total (the 7th-day bonus popup first
// when it was earned). After an early stop: the mountain sheet, offering another routine. Leaving
// goes home, or to the rating screen when its turn has come; an upload that was not answered
// leaves at once and says the points were not sent.
class RoutineEnd : public ScreenBase {
public:
    inline static const std::string Panel1Name = "Panel1";
    inline static const std::string Panel2Name = "Panel2";
    inline static const std::string TapName = "Tap";
    inline static const std::string CloseName = "Close";
    inline static const std::string XName = "X";
    inline static const std::string FavoriteName = "Favorite";
    inline static const std::string RowsName = "Rows";
    inline static const std::string RowName = "Row";
    inline static const std::string TotalName = "Total";
    // The consecutive-week points that mark the 7th-day bonus.
    static constexpr int BonusPoints = 100;
    static constexpr int StarCount = 3;
    // The rating prompt comes back once its last showing is this many days old.
    static constexpr double RatingAfterDays = 122.0;
    static constexpr int MinutesWhenNoneStored = 3;
    static constexpr float RowsTopMargin = 100.0f;
    static constexpr float RowsTopMarginAfterBonus = 70.0f;
    static constexpr float FirstRowDelay = 1.0f;
    static constexpr float RowPopTime = 0.25f;
    static constexpr float RowExplodeTime = 0.5f;
    static constexpr float BeforeTotalTime = 2.0f;
    static constexpr float TotalScaleTime = 1.0f;
    static constexpr float TotalTurnTime = 2.0f;
    static constexpr float TotalTurnDegrees = 1080.0f;
    static constexpr float BeforePunchTime = 0.8f;
    static constexpr float PunchTime = 1.0f;
    inline static const std::string GuideScreen = "EarnedPoints";

    static RoutineEnd* Build(platform::GameObject& view);

    void Construct(platform::DiContainer& container) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;
    void TimeoutFallback() override;

    void OnTapClicked();
    void OnCloseClicked();
    void OnFavoriteClicked();
    void OnFavoritesSuccess();
    void OnBonusClosed();
    void GoToRoutineChoose();
    void GoToHome();
    // Goes to the rating screen when its turn has come, else home, and counts the exit.
    void RateOrHome();

    // Days since the last rating prompt; nothing when the date is missing or unreadable.
    static std::optional<double> DaysSinceRating(const std::string& rateDate);
    // The end screen's fixed test address, from the settings; empty when none is set.
    static std::string TestAddress();

    platform::GameObject* Panel1() const { return _panel1.Get(); }
    platform::GameObject* Panel2() const { return _panel2.Get(); }
    platform::GameObject* EarnedPointsBlock() const { return _earnedPoints.Get(); }
    platform::GameObject* FriendsPanel() const { return _friendsPanel.Get(); }
    platform::Text* TotalLabel() const { return _totalLabel.Get(); }
    platform::Text* EarnedPointsLabel() const { return _earnedPointsLabel.Get(); }
    platform::GridLayoutGroup* PointsContent() const { return _pointsContent.Get(); }
    platform::Button* CloseButton() const { return _closeButton.Get(); }
    platform::Button* XButton() const { return _xButton.Get(); }
    platform::Button* TapButton() const { return _tapButton.Get(); }
    platform::Button* FavoriteButton() const { return _favoriteButton.Get(); }
    platform::GameObject* FavoriteConfirmation() const { return _favoriteConfirmationObject.Get(); }
    platform::Animator* PointsAnimator() const { return _animation.Get(); }
    const std::vector<platform::Ref<StarScaleInScaleOut>>& Stars1() const { return _stars1; }
    const std::vector<platform::Ref<StarScaleInScaleOut>>& Stars2() const { return _stars2; }
    std::size_t RowsLeft() const { return _pointsStack.size(); }

private:
    void EarnedPoints();
    void AfterPane1();
    void AfterPanel2();
    void StartsAnimation2();
    void DestroyRows();
    void StopStars(std::vector<platform::Ref<StarScaleInScaleOut>>& stars);
    void StartStars(std::vector<platform::Ref<StarScaleInScaleOut>>& stars);
    platform::Coroutine PlayVideo(int run);
    platform::Coroutine Play(PointsPerFriend row, int run);
    platform::Coroutine Co_ShowMountainSheet();
    platform::Coroutine Co_ShowBonus();
    platform::Coroutine Co_LeaveNotSent();
    void SetRowsTopMargin(float margin);
    // One point row from the template: name, amount, mark and its explosion.
    platform::GameObject* MakeRow(const PointsPerFriend& row);
    std::string Email() const;

    platform::Ref<platform::GameObject> _panel1;
    platform::Ref<platform::GameObject> _panel2;
    std::vector<platform::Ref<StarScaleInScaleOut>> _stars1;
    std::vector<platform::Ref<StarScaleInScaleOut>> _stars2;
    platform::Ref<platform::Button> _tapButton;
    platform::Ref<PopUpInOutAnimation> _animation1;
    platform::Ref<PopUpInOutAnimation> _animation2;
    platform::Ref<platform::Animator> _animation;
    platform::Ref<platform::GameObject> _earnedPoints;
    platform::Ref<platform::GameObject> _friendsPanel;
    platform::Ref<platform::Text> _totalLabel;
    platform::Ref<platform::Text> _earnedPointsLabel;
    platform::Ref<platform::GridLayoutGroup> _pointsContent;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Button> _xButton;
    platform::Ref<platform::Button> _favoriteButton;
    platform::Ref<platform::GameObject> _favoriteConfirmationObject;
    std::stack<PointsPerFriend> _pointsStack;
    int _rowsMade = 0;
    // Counts the points runs; a timed step of an earlier run ends when it sees a later one.
    int _pointsRun = 0;
    // The tap of the first panel was taken this showing.
    bool _tapped = false;

    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<NotificationHandler> _notificationHandler;
    std::shared_ptr<ChibiRuviHandler> _chibiRuviHandler;
};
