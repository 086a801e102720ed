/*
 * Declares a popup that keeps its page as an index and its two outstanding requests as a pair of
 * flags. The index selects an entry in both _leaderboards and _pagingButtons, so the two lists
 * must keep the same order.
 */
#pragma once
#include "platform/runtime/Ref.h"
#include "shell/screens/ScreenBase.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform
class IAnalyticsEvents;
class LeaderboardsHandler;
struct LeaderboardsData;

// The streak leaderboard popup: on two swipeable pages the ten longest streaks of stretching days,
// and the share of users in each streak range with the user's own range.
class Leaderboard : public ScreenBase {
public:
    // These are positions in _leaderboards, in the order in which Awake fills it.
    static constexpr int TopTenPage = 0;
    static constexpr int CategoriesPage = 1;

    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const GoToScreenSignal& gotoScreenSignal) override;
    void OnBackClicked() override;

    void OnGetTopTenResponse(bool success, const std::string& message);
    void OnLeaderboardCategoriesResponse(bool success, const std::string& message);
    void ShowPaggingsButtons(bool show);
    void SetActiveLeaderboardandHideOthers();
    void SetActivePagingButton();
    void NextFeatureText();
    void PrevFeatureText();
    void OnSwipeButtonClicked(int index);
    void UpdateSwipeContent();
    void OnSwipe(bool right);
    void DestroyInstantiatedObjects();

    int CurrentPage() const { return _currentSwipeIndex; }
    std::size_t PagingButtons() const { return _pagingButtons.size(); }

    std::vector<platform::Ref<platform::GameObject>> _leaderboards;
    // Empty after a failed categories answer, which stops forward paging; the two button fields
    // below keep the buttons for refilling it.
    std::vector<platform::Ref<platform::Button>> _pagingButtons;
    platform::Ref<platform::Button> _paggingButton1, _paggingButton2;
    platform::Ref<platform::GameObject> _leaderboardMemberPrefab, _leaderboardMemberParent;
    platform::Ref<platform::GameObject> _categoryItemPrefab, _categoryItemParent;
    platform::Ref<platform::Text> _userCategory;

private:
    std::shared_ptr<LeaderboardsHandler> _leaderboardsHandler;
    std::shared_ptr<LeaderboardsData> _leaderboardsData;
    std::shared_ptr<IAnalyticsEvents> _analytics;
    // Not reset by Show, so the popup reopens on the page last viewed.
    int _currentSwipeIndex = 0;
    // Both flags must be true before the loading sign goes.
    bool _gotLeaderboard1Data = false;
    bool _gotLeaderboard2Data = false;
    // Id of the swipe listener, or 0 when none is registered.
    int _swipeListener = 0;
};
