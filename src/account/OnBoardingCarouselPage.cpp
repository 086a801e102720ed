/*
 * Slides one content object in and out by parenting it to a left or a right container and
 * animating both. Show places the content and then reveals the containers; LeaveTo hides them and
 * changes screen after the slide. Derived pages fill the content and choose its entry side.
 */
#include "account/OnBoardingCarouselPage.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/screens/ViewBuilder.h"

void OnBoardingCarouselPage::Awake() {
    // The content is created once; BuildContent comes last because it needs it.
    if (_content) return;
    _uIViewLeft = ViewBuilder::Container(LeftViewName, gameObject());
    _uIViewLeft->SetShowAnimation(platform::UIView::Animation::SlideFromLeft);
    _uIViewLeft->SetHideAnimation(platform::UIView::Animation::SlideFromLeft);
    _uIViewRight = ViewBuilder::Container(RightViewName, gameObject());
    _uIViewRight->SetShowAnimation(platform::UIView::Animation::SlideFromRight);
    _uIViewRight->SetHideAnimation(platform::UIView::Animation::SlideFromRight);
    _content = ViewBuilder::View(ContentName, _uIViewRight->gameObject());
    BuildContent();
}

void OnBoardingCarouselPage::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Both start from hidden, so the show animations below run in full even if the page was left
    // half way.
    _uIViewLeft->InstantHide();
    _uIViewRight->InstantHide();
    PutContentIn(EntersLeft(gotoScreenSignal.PreviousScreenName), EnterPosition());
    OnShown();
    _uIViewLeft->Show();
    _uIViewRight->Show();
}

void OnBoardingCarouselPage::PutContentIn(bool left, const glm::vec3& position) {
    auto* transform = _content->transform();
    transform->SetParent((left ? _uIViewLeft : _uIViewRight)->gameObject()->transform(), false);
    transform->SetLocalPosition(position);
}

bool OnBoardingCarouselPage::ContentInLeftView() const {
    return _content->transform()->parent() == _uIViewLeft->gameObject()->transform();
}

void OnBoardingCarouselPage::LeaveTo(bool left, ScreenName target, ScreenName previous) {
    // Keeps the local position, so only the container, and with it the direction of the slide,
    // changes.
    PutContentIn(left, _content->transform()->localPosition());
    _uIViewLeft->Hide();
    _uIViewRight->Hide();
    StartCoroutine(Co_Go(target, previous));
}

platform::Coroutine OnBoardingCarouselPage::Co_Go(ScreenName target, ScreenName previous) {
    // Waits out the hide animations, since an immediate move would cut them off.
    co_await platform::WaitForSeconds(SlideSeconds);
    GoToScreen(target, previous);
}
