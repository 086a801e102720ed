/*
 * Builds and runs a popup that reveals friends' points one row at a time. Show resets the views,
 * fills a stack and starts Co_Open; from there PlayNext and Co_Row call each other until the stack
 * is empty, and the last Co_Row goes on to the total and unlocks the close buttons. _playCoorutine
 * holds the handle of the step in progress, so StopSequence can halt the chain wherever it stands.
 * Show and Close both go through StopSequence before they reset anything the chain could still
 * change.
 */
#include "home/FriendPoints.h"

#include "backend/IAnalyticsEvents.h"
#include "backend/RoutineData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/effects/StarScaleInScaleOut.h"
#include "shell/screens/ViewBuilder.h"

namespace {

// Makes a view that serves only as a stored pose: PlaceTotal and ShowTotal read its transform and
// nothing is drawn for it here.
platform::Transform* PoseAnchor(const std::string& name, platform::GameObject* parent) {
    auto* anchor = ViewBuilder::View(name, parent);
    return anchor->transform();
}

platform::Button* CloseButton(const std::string& name, platform::GameObject* parent) {
    auto* button = ViewBuilder::BouncyButton(name, parent);
    ViewBuilder::LabelOf(button)->SetText("X");
    return button;
}

} // namespace

FriendPoints* FriendPoints::Build(platform::GameObject& view) {
    auto* popup = view.AddComponent<FriendPoints>();
    auto* panel = ViewBuilder::View(PanelName, &view);
    popup->_animation = panel->AddComponent<platform::Animator>();
    popup->_friendPointsLabel = ViewBuilder::Label(TotalName, panel);
    popup->_friendPointsText = ViewBuilder::Label(CaptionName, panel);
    platform::LocalizedLabel::Bind(popup->_friendPointsText, "FriendPoints/Title");
    // Index 0 is the label and 1 the caption in both lists; Show and ShowTotal rely on this order.
    for (int i = 0; i < 2; ++i) {
        popup->_totalOrigin.push_back(PoseAnchor("TotalOrigin" + std::to_string(i), panel));
        popup->_totalDestination.push_back(PoseAnchor("TotalDestination" + std::to_string(i), panel));
    }
    // The total starts small and grows to its place.
    for (auto& origin : popup->_totalOrigin) origin->SetLocalScale(glm::vec3(0.5f));

    auto* scroll = ViewBuilder::View(ScrollName, panel);
    popup->_scroll = scroll->AddComponent<platform::ScrollRect>();
    auto* viewport = ViewBuilder::View(ViewportName, scroll);
    popup->_viewPort = viewport->AddComponent<platform::Image>();
    popup->_viewPort->SetRaycastTarget(false);
    popup->_friendsPanel = ViewBuilder::View(FriendsName, viewport)->transform();

    // The template that Co_Row copies. It reads the children by index, 0 for the name, 1 for the
    // amount and 2 for the explosion, so their order must not change.
    auto* row = ViewBuilder::View(RowName, panel);
    ViewBuilder::Label("Name", row);
    ViewBuilder::Label("Amount", row);
    ViewBuilder::View("Explode", row)->AddComponent<platform::Animator>(platform::AnimatorController::Load("animation/Explode.json"));
    // The template itself stays hidden; Co_Row activates each copy after instantiating it.
    row->SetActive(false);
    popup->_friendPrefab = row;

    for (int i = 0; i < StarCount; ++i) {
        auto* star = ViewBuilder::Picture("Star" + std::to_string(i + 1), panel);
        popup->_stars.push_back(star->gameObject()->AddComponent<StarScaleInScaleOut>());
    }
    popup->_closeButtonUp = CloseButton(CloseUpName, panel);
    popup->_closeButtonDown = CloseButton(CloseDownName, panel);
    // Covers the whole panel; takes touches only while it may close the popup.
    auto* full = ViewBuilder::View(CloseFullName, &view);
    full->GetComponent<platform::RectTransform>()->StretchToParent();
    popup->_closeButtonFull = full->AddComponent<platform::Button>();
    full->AddComponent<platform::Image>()->SetRaycastTarget(false);
    // Drawn under the panel, so the rows and the small buttons stay on top.
    full->transform()->SetSiblingIndex(0);
    return popup;
}

// Either service may be absent: without routine data the list counts as empty and the total as 0,
// and without analytics the event is not logged.
void FriendPoints::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _routineData = container.TryResolve<RoutineData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void FriendPoints::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners capture a Ref and not the bare pointer, so a click that comes after the popup
    // is gone finds it null. The IsActive test drops clicks that arrive once Close has run.
    platform::Ref<FriendPoints> self(this);
    for (auto* button : {_closeButtonUp.Get(), _closeButtonDown.Get(), _closeButtonFull.Get()})
        if (button) button->onClick.AddListener([self] {
            if (self && self->IsActive) self->Close();
        });
}

// Undoes the listeners of OnEnable; without this each new enabling would add another one. It
// clears whatever else was attached to these buttons too.
void FriendPoints::OnDisable() {
    ScreenBase::OnDisable();
    for (auto* button : {_closeButtonUp.Get(), _closeButtonDown.Get(), _closeButtonFull.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Close clears IsActive, so a repeated back press does not run it a second time.
void FriendPoints::OnBackClicked() {
    if (IsActive) Close();
}

// Destroyed rows can still be listed among the children, so they are filtered out here.
std::vector<platform::GameObject*> FriendPoints::Rows() const {
    std::vector<platform::GameObject*> rows;
    if (auto* panel = _friendsPanel.Get())
        for (const auto& child : panel->gameObject()->children())
            if (!child->IsDestroyed()) rows.push_back(child.get());
    return rows;
}

// Copies scale and position from the pose, the position only when both are RectTransforms. The
// rotation goes to zero because a spin from an earlier showing may have left the label at some
// angle.
void FriendPoints::PlaceTotal(platform::Transform* part, platform::Transform* pose) {
    if (!part || !pose) return;
    part->SetLocalScale(pose->localScale());
    auto* partRect = dynamic_cast<platform::RectTransform*>(part);
    auto* poseRect = dynamic_cast<platform::RectTransform*>(pose);
    if (partRect && poseRect) partRect->SetAnchoredPosition(poseRect->anchoredPosition());
    part->SetLocalEulerAngles(glm::vec3(0.0f));
}

void FriendPoints::SetCloseButtons(bool interactable) {
    for (auto* button : {_closeButtonUp.Get(), _closeButtonDown.Get(), _closeButtonFull.Get()})
        if (button) button->SetInteractable(interactable);
    // The image of the full-size button must follow the lock, since it is what catches touches
    // over the whole area.
    if (auto* full = _closeButtonFull.Get())
        if (auto* image = full->GetComponent<platform::Image>()) image->SetRaycastTarget(interactable);
}

void FriendPoints::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The signal reaches other screens as well, so one meant for another screen must not reset
    // this popup.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (_analytics) _analytics->LogEvent("friend_points_screen");
    // Has to come before the texts are placed, or a tween still running from the last showing
    // would overwrite the pose.
    StopSequence();
    _cancelCallback = gotoScreenSignal.CancelCallback;
    SetCloseButtons(false);
    for (int i = 0; i < 2; ++i) {
        platform::Transform* part = i == 0 ? (_friendPointsLabel ? _friendPointsLabel->transform() : nullptr)
                                           : (_friendPointsText ? _friendPointsText->transform() : nullptr);
        PlaceTotal(part, i < static_cast<int>(_totalOrigin.size()) ? _totalOrigin[i].Get() : nullptr);
    }
    for (auto& star : _stars)
        if (star) star->StopAnimation();

    // An interrupted showing may have left entries behind, so the stack starts afresh.
    _pointsStack = {};
    const std::vector<PointsPerFriend> friends = _routineData ? _routineData->PointsPerFriend
                                                              : std::vector<PointsPerFriend>{};
    // Pushed in list order and popped from the end: A, B, C appear as C, B, A.
    for (const auto& friendPoints : friends) _pointsStack.push(friendPoints);
    if (auto* label = _friendPointsLabel.Get())
        label->SetText(std::to_string(_routineData ? _routineData->TotalFriendPoints : 0));
    if (auto* panel = _friendsPanel.Get()) {
        glm::vec3 position = panel->localPosition();
        // Five friends give FewRowsX, six give ManyRowsX, the same limit that OpenCloseButtons
        // applies to the counter.
        position.x = friends.size() < static_cast<size_t>(ScrollingRows) ? FewRowsX : ManyRowsX;
        panel->SetLocalPosition(position);
    }
    // Scrolling stays off until the last row is in, and the viewport image until the second;
    // Co_Row turns them on again.
    if (auto* scroll = _scroll.Get()) scroll->SetEnabled(false);
    if (auto* viewport = _viewPort.Get()) viewport->SetEnabled(false);
    _counter = 0;
    _playCoorutine = StartCoroutine(Co_Open());
}

platform::Coroutine FriendPoints::Co_Open() {
    // Also taken when there is no routine data, as the list is empty then too.
    if (_pointsStack.empty()) {
        // Nothing to show: the opener goes on at once instead of waiting behind locked buttons
        // (in the next frame, once every screen has taken this signal).
        co_await platform::NextFrame();
        _playCoorutine = {}; // this routine ends here, it is not stopped from inside
        Close();
        co_return;
    }
    co_await platform::WaitForSeconds(1.0f);
    PlayNext();
}

// The stack must not be empty, since top and pop on an empty one are undefined; Co_Open and Co_Row
// test it first. The handle moves on to the new row's routine, so the caller should finish right
// after this call.
void FriendPoints::PlayNext() {
    PointsPerFriend next = _pointsStack.top();
    _pointsStack.pop();
    _playCoorutine = StartCoroutine(Co_Row(std::move(next)));
}

// Shows one friend, then hands over to the next row or plays the finale. Rows come 0.75 seconds
// apart: with three friends they start about 1.0, 1.75 and 2.5 seconds after Show, the last is
// done at 3.25, ShowTotal runs at 5.25 and the punch at 6.05. The entry is taken by value so that
// it lives in the coroutine frame across the waits.
platform::Coroutine FriendPoints::Co_Row(PointsPerFriend friendPoints) {
    platform::GameObject* row = nullptr;
    // Without a template or a panel no row is made, but the timing and the counter go on, so the
    // sequence still reaches the unlocking.
    if (auto* prefab = _friendPrefab.Get(); prefab && _friendsPanel) {
        row = platform::Object::Instantiate(*prefab, _friendsPanel->gameObject());
        row->SetActive(true);
        if (auto* name = row->GetChild(0) ? row->GetChild(0)->GetComponent<platform::Text>() : nullptr)
            name->SetText(friendPoints.Name);
        if (auto* amount = row->GetChild(1) ? row->GetChild(1)->GetComponent<platform::Text>() : nullptr)
            amount->SetText(std::to_string(friendPoints.Amount));
        row->transform()->SetLocalScale(glm::vec3(1.5f));
    }
    if (auto* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
    // The row could be destroyed during the wait. The Ref can be asked again afterwards, which the
    // raw pointer does not allow.
    platform::Ref<platform::GameObject> shown(row);
    co_await platform::WaitForSeconds(0.25f);
    if (auto* made = shown.Get(); made && made->GetChild(2))
        if (auto* explode = made->GetChild(2)->GetComponent<platform::Animator>()) explode->SetTrigger("Explode");
    co_await platform::WaitForSeconds(0.5f);
    ++_counter;
    if (_counter >= 2)
        if (auto* viewport = _viewPort.Get()) viewport->SetEnabled(true);
    if (!_pointsStack.empty()) {
        PlayNext();
        co_return;
    }
    if (auto* scroll = _scroll.Get()) scroll->SetEnabled(true);
    if (auto* animation = _animation.Get()) animation->SetTrigger("Start");
    co_await platform::WaitForSeconds(2.0f);
    ShowTotal();
    co_await platform::WaitForSeconds(0.8f);
    if (auto* label = _friendPointsLabel.Get()) {
        // The tween may outlast the popup, so its completion checks a Ref before it unlocks the
        // buttons.
        platform::Ref<FriendPoints> self(this);
        platform::Tween::PunchScale(label->transform(), glm::vec3(0.5f), 1.0f, 1, 1.0f).OnComplete([self] {
            if (self) self->OpenCloseButtons();
        });
    } else {
        // With no label there is no tween to wait for; without this branch the buttons would stay
        // locked.
        OpenCloseButtons();
    }
}

// Grows label and caption from the origin scale to that of their destinations, then spins the
// label alone. A missing text or pose is skipped.
void FriendPoints::ShowTotal() {
    for (int i = 0; i < 2 && i < static_cast<int>(_totalDestination.size()); ++i) {
        auto* text = i == 0 ? _friendPointsLabel.Get() : _friendPointsText.Get();
        if (text && _totalDestination[i]) platform::Tween::Scale(text->transform(), _totalDestination[i]->localScale(), 1.0f);
    }
    if (auto* label = _friendPointsLabel.Get()) {
        // Three whole turns: a rotation tween would take the short way and not turn at all.
        label->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
        platform::Tween::LocalTurn(label->transform(), {0.0f, 0.0f, 1080.0f}, 2.0f);
    }
}

void FriendPoints::OpenCloseButtons() {
    // By now the counter equals the number of rows in this showing. With 5 the full-size button
    // opens as well; with 6 it stays locked and lets touches through, so that dragging the list
    // does not close the popup.
    const bool fewRows = _counter < ScrollingRows;
    if (auto* up = _closeButtonUp.Get()) up->SetInteractable(true);
    if (auto* down = _closeButtonDown.Get()) down->SetInteractable(true);
    if (auto* full = _closeButtonFull.Get()) {
        full->SetInteractable(fewRows);
        if (auto* image = full->GetComponent<platform::Image>()) image->SetRaycastTarget(fewRows);
    }
    for (auto& star : _stars)
        if (star) star->StartScale(0.0f);
}

// Stops the current step and the tweens on both texts. The tweens run apart from the coroutine, so
// stopping only that would leave the texts moving.
void FriendPoints::StopSequence() {
    StopCoroutine(_playCoorutine);
    _playCoorutine = {};
    for (auto* text : {_friendPointsLabel.Get(), _friendPointsText.Get()})
        if (text) platform::Tween::Kill(text->gameObject());
}

void FriendPoints::Close() {
    if (auto* animation = _animation.Get()) animation->Play("Idle");
    StopSequence();
    // The loop walks the live child list, so it depends on Destroy not taking the child out of
    // that list at once.
    if (auto* panel = _friendsPanel.Get())
        for (const auto& child : panel->gameObject()->children()) platform::Object::Destroy(child.get());
    IsActive = false;
    PlayHideAnimation(true);
    // The callback is moved out and the member cleared before the call, so it runs once, and if it
    // opens this popup again the new callback is not wiped afterwards.
    Action cancel = std::move(_cancelCallback);
    _cancelCallback = nullptr;
    if (cancel) cancel();
}
