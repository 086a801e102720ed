/*
 * Runs a popup with two pages that are filled by two independent backend requests. Show clears the
 * old rows and sets a response slot on the handler before each request; the response methods then
 * read the shared LeaderboardsData and draw rows from hidden templates. Buttons and swipes change
 * a single page index, from which the visible page and the page marks are worked out. If the
 * categories fail to load, paging is withdrawn and the popup stays on the top ten. Listeners live
 * from OnEnable to OnDisable, which also destroys the drawn rows.
 */
#include "challenges/Leaderboard.h"

#include "backend/IAnalyticsEvents.h"
#include "backend/LeaderboardsData.h"
#include "backend/LeaderboardsHandler.h"
#include "backend/ProfileData.h"
#include "challenges/LeaderboardCategoryItem.h"
#include "challenges/LeaderboardMember.h"
#include "challenges/LeaderboardRows.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Text.h"
#include "platform/wiring/DiContainer.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ViewBuilder.h"

void Leaderboard::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _leaderboardsHandler = container.Resolve<LeaderboardsHandler>();
    _leaderboardsData = container.Resolve<LeaderboardsData>();
    // Analytics is optional, so Show checks the pointer before logging.
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void Leaderboard::Awake() {
    ScreenBase::Awake();
    platform::GameObject* view = gameObject();
    // The view is built only when no pages are set yet, so a repeated Awake adds no second set of
    // children.
    if (_leaderboards.empty()) {
        if (!_backButton) _backButton = ViewBuilder::BouncyButton("Back", view);
        auto* top = ViewBuilder::View("TopTen", view);
        auto* categories = ViewBuilder::View("Categories", view);
        // The order must match TopTenPage (0) and CategoriesPage (1), because the page index picks
        // the entry in this list.
        _leaderboards = {top, categories};
        _leaderboardMemberParent = ViewBuilder::View("Rows", top);
        // The template sits beside Rows rather than in it, so DestroyInstantiatedObjects, which
        // searches under Rows, leaves it alone.
        _leaderboardMemberPrefab = LeaderboardMember::BuildTemplate("MemberTemplate", top);
        _userCategory = ViewBuilder::Label("UserCategory", categories);
        _categoryItemParent = ViewBuilder::View("Rows", categories);
        _categoryItemPrefab = LeaderboardCategoryItem::BuildTemplate("CategoryTemplate", categories);
        for (int i = 1; i <= 2; ++i) {
            auto* button = ViewBuilder::BouncyButton("Page" + std::to_string(i), view);
            ViewBuilder::PageMark("on", button->gameObject(), true);
            ViewBuilder::PageMark("off", button->gameObject(), false);
            (i == 1 ? _paggingButton1 : _paggingButton2) = button;
            _pagingButtons.emplace_back(button);
        }
    }
}

void Leaderboard::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners test this Ref before calling in, because they may still be held when the popup
    // is gone.
    platform::Ref<Leaderboard> self(this);
    // The taps stay on the buttons while the paging list is emptied and refilled.
    for (std::size_t i = 0; i < _pagingButtons.size(); ++i)
        if (auto* button = _pagingButtons[i].Get()) button->onClick.AddListener([self, i] {
            if (self) self->OnSwipeButtonClicked(static_cast<int>(i));
        });
    _swipeListener = platform::GestureRecognizer::onSwipe().AddListener([self](const platform::SwipeGesture& swipe) {
        if (!self) return;
        if (swipe.direction == platform::SwipeDirection::Right) self->OnSwipe(true);
        if (swipe.direction == platform::SwipeDirection::Left) self->OnSwipe(false);
    });
}

void Leaderboard::OnDisable() {
    ScreenBase::OnDisable();
    // The swipe event is shared with other screens, so just this popup's listener is removed, by
    // the id kept in OnEnable. Zero means that none is registered.
    if (_swipeListener != 0) platform::GestureRecognizer::onSwipe().RemoveListener(_swipeListener);
    _swipeListener = 0;
    // The buttons come from their own fields because _pagingButtons may have been emptied by a
    // failed categories answer.
    for (auto* button : {_paggingButton1.Get(), _paggingButton2.Get()})
        if (button) button->onClick.RemoveAllListeners();
    DestroyInstantiatedObjects();
}

void Leaderboard::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal for another screen gets no further than the base class.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("leaderboard_popup_screen");
    SetActiveLeaderboardandHideOthers();
    ShowLoading(true);
    // The response methods add rows without clearing, so rows of an earlier visit have to go
    // before the new requests.
    DestroyInstantiatedObjects();
    platform::Ref<Leaderboard> self(this);
    _gotLeaderboard1Data = false;
    // The slot is filled before the request is sent, so an answer finds its receiver however early
    // it comes.
    _leaderboardsHandler->OnGetTopTenResponse = [self](bool success, const std::string& message) {
        if (self) self->OnGetTopTenResponse(success, message);
    };
    _leaderboardsHandler->GetTopTen();
    _gotLeaderboard2Data = false;
    _leaderboardsHandler->OnLeaderboardCategoriesResponse = [self](bool success, const std::string& message) {
        if (self) self->OnLeaderboardCategoriesResponse(success, message);
    };
    _leaderboardsHandler->GetLeaderboardCategories();
}

// Each answer sets its flag before looking at success, and whichever comes second hides the
// loading sign. A failed request therefore cannot leave the sign up once the other has answered.
void Leaderboard::OnGetTopTenResponse(bool success, const std::string&) {
    _gotLeaderboard1Data = true;
    if (_gotLeaderboard2Data) HideLoading();
    if (!success) return;
    auto* prefab = _leaderboardMemberPrefab.Get();
    auto* parent = _leaderboardMemberParent.Get();
    if (!prefab || !parent) return;
    for (const auto& row : LeaderboardRows::Display(_leaderboardsData->Members, _profileData ? _profileData->profilepic : ""))
        LeaderboardMember::Draw(*prefab, parent, row);
}

void Leaderboard::OnLeaderboardCategoriesResponse(bool success, const std::string&) {
    _gotLeaderboard2Data = true;
    if (_gotLeaderboard1Data) HideLoading();
    if (!success) {
        ShowPaggingsButtons(false);
        return;
    }
    ShowPaggingsButtons(true);
    if (auto* label = _userCategory.Get()) label->SetText(LeaderboardCategoryItem::CategoryText(_leaderboardsData->UserCategory));
    auto* prefab = _categoryItemPrefab.Get();
    auto* parent = _categoryItemParent.Get();
    if (!prefab || !parent) return;
    const auto& categories = _leaderboardsData->Categories;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        auto* object = platform::Object::Instantiate(*prefab, parent);
        object->SetName(categories[i].Name);
        object->SetActive(true);
        // Stripes the list: rows 0, 2 and 4 get a fully transparent background, rows 1, 3 and 5
        // light grey at alpha 25/255, about 0.1.
        glm::vec4 color = i % 2 == 0 ? ColorHelper::WhiteColor : ColorHelper::LightGrayColor;
        color.a = i % 2 == 0 ? 0.0f : 25.0f / 255.0f;
        object->GetComponent<LeaderboardCategoryItem>()->Set(categories[i].Name, categories[i].MinMax,
                                                             categories[i].Percent + "%", color);
    }
}

// Hiding also switches paging off: with the list emptied, NextFeatureText has no page to move to.
// Showing refills the list from the two button fields.
void Leaderboard::ShowPaggingsButtons(bool show) {
    if (show) {
        if (_pagingButtons.empty()) _pagingButtons = {_paggingButton1, _paggingButton2};
        for (auto& button : _pagingButtons)
            if (button) button->gameObject()->SetActive(true);
        return;
    }
    // Going back to the first page must happen before the list is cleared, since
    // UpdateSwipeContent reaches the page marks through it.
    if (_currentSwipeIndex == CategoriesPage) {
        _currentSwipeIndex = TopTenPage;
        UpdateSwipeContent();
    }
    for (auto& button : _pagingButtons)
        if (button) button->gameObject()->SetActive(false);
    if (_pagingButtons.size() == 2) _pagingButtons.clear();
}

void Leaderboard::SetActiveLeaderboardandHideOthers() {
    for (std::size_t i = 0; i < _leaderboards.size(); ++i)
        if (auto* page = _leaderboards[i].Get()) page->SetActive(static_cast<int>(i) == _currentSwipeIndex);
}

void Leaderboard::SetActivePagingButton() {
    for (std::size_t i = 0; i < _pagingButtons.size(); ++i) {
        auto* button = _pagingButtons[i].Get();
        if (!button) continue;
        const bool current = static_cast<int>(i) == _currentSwipeIndex;
        if (auto* on = button->gameObject()->FindChild("on")) on->SetActive(current);
        if (auto* off = button->gameObject()->FindChild("off")) off->SetActive(!current);
    }
}

void Leaderboard::UpdateSwipeContent() {
    SetActiveLeaderboardandHideOthers();
    SetActivePagingButton();
}

void Leaderboard::NextFeatureText() {
    // The size is cast to int before the subtraction, so an empty list gives a limit of -1 instead
    // of a huge unsigned number. With two buttons the limit is 1: index 0 moves to 1, and index 1
    // stays.
    if (_currentSwipeIndex < static_cast<int>(_pagingButtons.size()) - 1) ++_currentSwipeIndex;
    UpdateSwipeContent();
}

void Leaderboard::PrevFeatureText() {
    if (_currentSwipeIndex > 0) --_currentSwipeIndex;
    UpdateSwipeContent();
}

void Leaderboard::OnSwipeButtonClicked(int index) {
    _currentSwipeIndex = index;
    UpdateSwipeContent();
}

// A swipe to the right goes back a page, one to the left goes forward. The event is not tied to
// this view, so it is ignored while the screen is not active.
void Leaderboard::OnSwipe(bool right) {
    if (!IsActive) return;
    if (right)
        PrevFeatureText();
    else
        NextFeatureText();
}

// Rows are found by their component under the two Rows parents, so no separate list of drawn rows
// has to be kept in step.
void Leaderboard::DestroyInstantiatedObjects() {
    if (auto* parent = _leaderboardMemberParent.Get())
        for (auto* row : parent->GetComponentsInChildren<LeaderboardMember>(true)) platform::Object::Destroy(row->gameObject());
    if (auto* parent = _categoryItemParent.Get())
        for (auto* row : parent->GetComponentsInChildren<LeaderboardCategoryItem>(true))
            platform::Object::Destroy(row->gameObject());
}

void Leaderboard::OnBackClicked() {
    DestroyInstantiatedObjects();
    GoToScreen(ScreenName::Home, ScreenName::Leaderboard);
}
