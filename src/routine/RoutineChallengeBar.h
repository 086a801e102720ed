#pragma once
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "routine/FriendsBar.h"
#include "routine/RoutineChallengeMember.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class Routine;
class RoutineHandler;
struct ProfileData;
struct RoutineData;

// The player's bar of the friends who share a challenge with the user: one bubble per friend,
// expanded as a row or collapsed to three overlapping bubbles and a count. A friend who is
// stretching keeps the bar on screen while the other controls hide, and the progress poll moves
// the stretching friends to the front.
class RoutineChallengeBar : public FriendsBar, public std::enable_shared_from_this<RoutineChallengeBar> {
public:
    inline static const std::string BarName = "ChallengeBar";
    inline static const std::string ContentName = "Content";
    inline static const std::string MemberTemplateName = "FriendTemplate";
    // A bubble is named this followed by the friend's user id.
    inline static const std::string MemberName = "Friend";
    inline static const std::string TotalName = "Count";
    inline static const std::string NotificationName = "Dot";
    static constexpr float CollapsedSpacing = -29.6f;
    static constexpr float ExpandedSpacing = 6.0f;
    static constexpr float CollapsedWidth = 107.0f;
    static constexpr float WidestWidth = 300.0f;
    // More bubbles than this make the widest bar.
    static constexpr int RowBubbles = 6;
    static constexpr float BarHeight = 45.0f;
    static constexpr float WidthTime = 0.3f;
    // A collapsed bar shows this many bubbles.
    static constexpr int StackedBubbles = 3;
    static constexpr float CaptionsY = 302.4f;
    static constexpr float NoCaptionsY = 454.2995f;

    // Builds the bar under the player's view and hands it to the player.
    static std::shared_ptr<RoutineChallengeBar> Install(Routine& routine);
    // The bar's views under parent; routine may be null (the bar then leaves the player's
    // controls alone).
    RoutineChallengeBar(platform::GameObject* parent, Routine* routine);
    // The records it reads; without them it takes the project's at first use.
    void SetRecords(std::shared_ptr<RoutineData> routineData, std::shared_ptr<ProfileData> profileData,
                    std::shared_ptr<RoutineHandler> routineHandler);

    // FriendsBar.
    bool Build() override { return ChallengeWidget(); }
    void RequestProgress() override;
    bool Expanded() const override { return _challengePanelExpanded; }
    void Collapse() override;
    void ShowWithControls(bool show) override;
    void Hide() override;
    void Remove() override;
    void PlaceForCaptions(bool captions) override { MoveChallengeBarAfterCC(captions); }

    // True when it built bubbles.
    bool ChallengeWidget();
    void OnChallengeButtonClick();
    void SetChallengeNotifications();
    void OnChallengeFriendsProgressResponse(bool success, const std::string& message);
    void MoveChallengeBarAfterCC(bool captions);
    // A tap on the bar.
    void OnPointerClick();
    void DeleteChallengeOpponentsObjects();

    // The expanded bar's width for a number of bubbles.
    static float ExpandedWidth(int bubbles);

    bool expanded() const { return _challengePanelExpanded; }
    // The bubbles in row order; empty before the first build.
    std::vector<RoutineChallengeMember*> Members() const;
    platform::GameObject* Bar() const { return _challengeBar1.Get(); }
    platform::HorizontalLayoutGroup* Content() const { return _challengeContent.Get(); }
    platform::Text* TotalNumbers() const { return _challengeTotalNumbers.Get(); }
    platform::GameObject* BarNotification() const { return _challengeNotification.Get(); }
    platform::Button* BarButton() const { return _barButton.Get(); }

private:
    bool ShowsIcons();
    bool AnyStretching() const;
    // Stacking on the next frame, and the bubbles from the fourth on only while expanded.
    void ApplyStacking();
    void Resolve();
    // Widths, spacing, stacking and marks of the expanded or collapsed bar; a toggle by the user
    // also restarts the player's inactivity count.
    void SetExpanded(bool expanded, bool restartInactivity);

    std::optional<std::vector<platform::Ref<RoutineChallengeMember>>> _routineChallengeMembers;
    bool _challengePanelExpanded = false;
    // The player's controls (its pause button) are on screen.
    bool _controlsShown = false;
    platform::Ref<platform::GameObject> _challengeBar1;
    platform::Ref<platform::HorizontalLayoutGroup> _challengeContent;
    platform::Ref<RoutineChallengeMember> _challengeMemberPrefab;
    platform::Ref<platform::Text> _challengeTotalNumbers;
    platform::Ref<platform::GameObject> _challengeNotification;
    platform::Ref<platform::Button> _barButton;
    platform::Ref<Routine> _routine;

    std::shared_ptr<RoutineData> _routineData;
    std::shared_ptr<ProfileData> _profileData;
    std::shared_ptr<RoutineHandler> _routineHandler;
};
