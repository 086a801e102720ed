/*
 * Runs the popup that lists the sports of one sub-category as toggle rows. Show rebuilds the rows,
 * shrinks the popup to nothing at the tapped icon's place and starts a picture download, whose end
 * triggers the pop-in. Start and Back both store the chosen sport, destroy the rows, run their
 * callback and hide the popup a frame later. The _leaving flag ties these paths together: it
 * blocks a second close and keeps a late download from popping in. Construct must come before
 * Show, which uses the resolved data directly.
 */
#include "routine/RoutineSportSub.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineCategoriesData.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "routine/RoutineAerobic.h"
#include "routine/RoutineAerobicButton.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>
#include <charconv>

// ---- one row ----

RoutineSportText* RoutineSportText::Build(platform::GameObject* parent, int sportId) {
    // Sport 4 becomes an object named "Sport4". The row and its toggle sit on that same object, so
    // destroying it removes both.
    auto* object = ViewBuilder::View(NamePrefix + std::to_string(sportId), parent);
    auto* row = object->AddComponent<RoutineSportText>();
    row->_textToggle = object->AddComponent<platform::Toggle>();
    row->_sportName = ViewBuilder::Label("Name", object);
    row->_line = ViewBuilder::Picture("Line", object);
    return row;
}

platform::GameObject* RoutineSportText::Line() const { return _line ? _line->gameObject() : nullptr; }

// The order matters: the toggle joins its group and gets its listener before it is switched on, so
// that a preselected row can report the change.
void RoutineSportText::Set(int id, const std::string& sportName, platform::ToggleGroup* group, bool selected,
                           RoutineSportSub* popup, std::shared_ptr<NotificationHandler> notificationHandler, bool last) {
    Id = id;
    _popup = popup;
    _notificationHandler = std::move(notificationHandler);
    if (auto* name = _sportName.Get()) name->SetText(sportName);
    auto* toggle = _textToggle.Get();
    toggle->SetGroup(group);
    // The listener holds a Ref instead of a bare this, so a call that comes after the row is gone
    // finds it empty and does nothing.
    platform::Ref<RoutineSportText> self(this);
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnValueChanged(isOn);
    });
    if (selected) toggle->SetIsOn(true);
    if (auto* line = _line.Get()) line->gameObject()->SetActive(!last);
}

// Runs for both directions. Only a row turning on refreshes Start, while the event is logged
// either way.
void RoutineSportText::OnValueChanged(bool isOn) {
    if (isOn)
        if (auto* popup = _popup.Get()) popup->UpdateStartButton();
    if (_notificationHandler) _notificationHandler->LogEvent("sport_text_click", "text_id", Id);
}

void RoutineSportText::FadeText(float to, float time) {
    auto fade = [to, time](platform::Graphic* graphic) {
        if (!graphic) return;
        // A fade still running would keep overwriting the alpha set below, so it is ended first. A
        // time of 0 or less sets the alpha at once.
        platform::Tween::Kill(graphic);
        if (time <= 0.0f) graphic->SetAlpha(to);
        else platform::Tween::Fade(graphic, to, time);
    };
    fade(_sportName.Get());
    if (auto* toggle = _textToggle.Get())
        for (auto* image : toggle->gameObject()->GetComponentsInChildren<platform::Image>(true)) fade(image);
    fade(_line.Get());
}

// ---- the popup ----

RoutineSportSub* RoutineSportSub::Build(platform::GameObject& view) {
    // Backdrop, blur and icon hang on the view itself, so they move and scale apart from the
    // panel. The list, Start and Back are children of the panel and follow its scale.
    auto* popup = view.AddComponent<RoutineSportSub>();
    popup->_whiteBacgroundImage = ViewBuilder::Picture("WhiteBackground", &view);
    popup->_blur = ViewBuilder::Picture("Blur", &view);
    popup->_iconImage = ViewBuilder::View("IconImage", &view)->AddComponent<platform::RawImage>();
    popup->_panel = ViewBuilder::Picture("Panel", &view);
    auto* panel = popup->_panel->gameObject();
    popup->_backImage = ViewBuilder::Picture("BackImage", panel);
    popup->_iconName = ViewBuilder::Label("IconName", panel);
    auto* scroll = ViewBuilder::View("Scroll", panel);
    popup->_scroll = scroll->AddComponent<platform::ScrollRect>();
    auto* content = ViewBuilder::View("Content", scroll);
    popup->_scrollContent = content->GetComponent<platform::RectTransform>();
    popup->_scroll->SetContent(popup->_scrollContent.Get());
    popup->_sportTextsParent = ViewBuilder::View("Sports", content);
    popup->_sportTextsGroup = popup->_sportTextsParent->AddComponent<platform::ToggleGroup>();
    popup->_startButton = ViewBuilder::BouncyButton(StartName, panel);
    auto* shine = ViewBuilder::Picture("Shine", popup->_startButton->gameObject());
    popup->_startButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    popup->_backButton = ViewBuilder::BouncyButton(BackName, panel);
    return popup;
}

std::string RoutineSportSub::GetTransparentIconUrl(const std::string& address) {
    return RoutineAerobicButton::GetRedIconUrl(address);
}

void RoutineSportSub::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // May be null, so it is tested before each log call. The two data objects below are used
    // untested.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _routineCategoriesData = container.Resolve<RoutineCategoriesData>();
}

// The Start listener is added on each enable and dropped in OnDisable. Without that pairing,
// enabling the popup again would stack a second listener for the same click.
void RoutineSportSub::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<RoutineSportSub> self(this);
    if (auto* start = _startButton.Get()) start->onClick.AddListener([self] {
        if (self) self->OnStartClicked();
    });
}

void RoutineSportSub::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* start = _startButton.Get()) start->onClick.RemoveAllListeners();
}

platform::Transform* RoutineSportSub::Panel() const { return _panel ? _panel->transform() : nullptr; }

// Leaves out rows whose object is gone, so the result can be shorter than _sportTexts and its
// positions need not match.
std::vector<RoutineSportText*> RoutineSportSub::Rows() const {
    std::vector<RoutineSportText*> out;
    for (const auto& row : _sportTexts)
        if (row) out.push_back(row.Get());
    return out;
}

void RoutineSportSub::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // The same popup can be shown again, so the flags left over from the last closing are cleared.
    // With _leaving still true, Start and Back would stay dead.
    _leaving = false;
    _poppedIn = false;
    if (auto* blur = _blur.Get()) blur->gameObject()->SetActive(false);
    // from_chars leaves its target alone when it finds no number or one too large, so this 0 is
    // the fallback. Text "3" gives 3, "12abc" gives 12, and an empty text gives 0.
    _id = 0;
    std::from_chars(gotoScreenSignal.Text.data(), gotoScreenSignal.Text.data() + gotoScreenSignal.Text.size(), _id);
    RoutineSubCategory* sub = nullptr;
    // The category is matched by its Id, but the sub-category by its position, hence the range
    // test. The pointer reaches into the shared data, so the changes made through it below outlast
    // this popup.
    for (auto& category : _routineCategoriesData->Categories)
        if (category.Id == _customizeRoutineData->ChooseRoutineId && _id >= 0 &&
            _id < static_cast<int>(category.SubCategories.size()))
            sub = &category.SubCategories[_id];
    // Runs even when no sub-category was found, so old rows never stay under a new request.
    DestroyRows();
    if (sub) {
        if (auto* name = _iconName.Get()) name->SetText(sub->Description);
        sub->ImageName = RoutineAerobicButton::WithoutWhiteBox(sub->ImageName);
        // An older download that finished later would set its picture and start the pop-in a
        // second time.
        if (_downloadImage.IsRunning()) StopCoroutine(_downloadImage);
        _downloadImage = StartCoroutine(
            Co_Download(RoutineAerobicButton::DownloadAddress(GetTransparentIconUrl(sub->ImageName))));
        // Sorts the shared list in place. Being stable, it keeps filters of equal Order in their
        // given sequence: orders 2, 1, 2 become 1 followed by the two 2s as they came.
        std::stable_sort(sub->SportFilters.begin(), sub->SportFilters.end(),
                         [](const SportFilter& a, const SportFilter& b) { return a.Order < b.Order; });
        const int selected = _customizeRoutineData->SelectedSportId;
        for (std::size_t i = 0; i < sub->SportFilters.size(); ++i) {
            const auto& filter = sub->SportFilters[i];
            auto* row = RoutineSportText::Build(_sportTextsParent.Get(), filter.SportId);
            _sportTexts.emplace_back(row);
            // The last argument hides the line under the final row: with three sports, i + 1
            // equals 3 only at i = 2.
            row->Set(filter.SportId, filter.Description, _sportTextsGroup.Get(), filter.SportId == selected, this,
                     _notificationHandler, i + 1 == sub->SportFilters.size());
        }
    }
    const auto rows = Rows();
    // When the stored sport is not in this list, the first row is chosen. This is done silently,
    // so no click is logged, and the group has to be told by hand which toggle is on.
    if (!rows.empty() && std::none_of(rows.begin(), rows.end(), [](RoutineSportText* row) { return row->TextToggle()->isOn(); })) {
        rows.front()->TextToggle()->SetIsOnWithoutNotify(true);
        if (auto* group = _sportTextsGroup.Get()) group->NotifyToggleOn(rows.front()->TextToggle(), false);
    }
    StartCoroutine(Co_SetScroll());
    // Needed even though rows refresh Start themselves: neither the silent choice above nor an
    // empty list reaches a row's listener.
    UpdateStartButton();
    _confirmCallback = gotoScreenSignal.ConfirmCallback;
    _backCallback = gotoScreenSignal.CancelCallback;
    PanelFade(0.0f, 0.0f);
    // Must be read before BeforePopUpAnimation, which places the icon and the panel at these
    // coordinates.
    _iconCoordinates = RoutineAerobic::ParsePosition(gotoScreenSignal.Header);
    BeforePopUpAnimation();
    if (_notificationHandler) _notificationHandler->LogEvent("sport_icon_popup");
}

// The url is taken by value so that the coroutine keeps its own copy. Show passes a temporary, and
// a reference to it would dangle once the coroutine is suspended.
platform::Coroutine RoutineSportSub::Co_Download(std::string url) {
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    // Closed before its picture came: nothing to pop in.
    if (!IsActive || _leaving) co_return;
    // Without its picture the list still pops in, so the user can choose or go back.
    if (auto* blur = _blur.Get()) blur->gameObject()->SetActive(true);
    if (auto* image = _iconImage.Get()) {
        image->gameObject()->SetActive(true);
        // On a failed download the image keeps whatever texture it had.
        if (request->Error() == platform::WebRequestError::None)
            image->SetTexture(std::make_shared<platform::Picture>(request->PictureResult()));
    }
    PopUpInAnimmation();
}

platform::Coroutine RoutineSportSub::Co_SetScroll() {
    // The rows were built just before this coroutine started, and their positions are read only
    // after the wait. The scroll objects are fetched after it too, since they may be gone by then.
    co_await platform::WaitForSeconds(ScrollDelay);
    auto* scroll = _scroll.Get();
    auto* content = _scrollContent.Get();
    if (!scroll || !content) co_return;
    for (auto* row : Rows()) {
        if (!row->TextToggle()->isOn()) continue;
        const platform::Transform* frame = scroll->transform();
        glm::vec2 at = content->anchoredPosition();
        // Both points are taken in the scroll's own space, so the difference is how far the row
        // lies below the content's origin, however far the list is already scrolled. With the
        // content at 0 and the row at -300, the new y is 0 + 300 - 120 = 180.
        at.y = frame->InverseTransformPoint(content->position()).y - frame->InverseTransformPoint(row->transform()->position()).y -
               SnapOffset;
        content->SetAnchoredPosition(at);
        co_return;
    }
    scroll->SetVerticalNormalizedPosition(1.0f);
}

// Start shows only while some row is on. With no rows, any_of is false and Start is hidden.
void RoutineSportSub::UpdateStartButton() {
    auto* start = _startButton.Get();
    if (!start) return;
    const auto rows = Rows();
    start->gameObject()->SetActive(
        std::any_of(rows.begin(), rows.end(), [](RoutineSportText* row) { return row->TextToggle()->isOn(); }));
}

void RoutineSportSub::PanelFade(float to, float time) {
    if (!_panel) return;
    for (auto* graphic : _panel->gameObject()->GetComponentsInChildren<platform::Graphic>(true)) {
        // The panel's own background keeps its alpha; only what lies on it fades. That includes
        // Start, but not the icon, which is a child of the view.
        if (graphic == _panel.Get()) continue;
        platform::Tween::Kill(graphic);
        if (time <= 0.0f) graphic->SetAlpha(to);
        else platform::Tween::Fade(graphic, to, time);
    }
}

// Called by Show, to hide everything while the picture loads, and again right before the pop-in.
// It sets its values directly, without animation.
void RoutineSportSub::BeforePopUpAnimation() {
    if (auto* backdrop = _whiteBacgroundImage.Get()) {
        platform::Tween::Kill(backdrop->transform());
        // The transform and the image are separate tween targets: the scale runs on one and the
        // fade on the other, so both have to be stopped.
        platform::Tween::Kill(backdrop);
        backdrop->transform()->SetLocalScale(glm::vec3(0.0f));
        backdrop->SetAlpha(0.0f);
    }
    if (auto* start = _startButton.Get()) start->transform()->SetLocalScale(glm::vec3(0.0f));
    if (auto* image = _iconImage.Get()) {
        platform::Tween::Kill(image->transform());
        _imageCoordinatesOriginal = image->transform()->localPosition();
        image->transform()->SetPosition(_iconCoordinates);
        image->gameObject()->SetActive(false);
    }
    if (auto* panel = Panel()) {
        platform::Tween::Kill(panel);
        panel->SetPosition(_iconCoordinates);
        panel->SetLocalScale(glm::vec3(0.0f));
    }
}

void RoutineSportSub::PopUpInAnimmation() {
    BeforePopUpAnimation();
    if (auto* image = _iconImage.Get()) image->gameObject()->SetActive(true);
    auto* panel = Panel();
    // The preparation left the panel at scale 0; the growth starts from a small but visible size.
    if (panel) panel->SetLocalScale(glm::vec3(0.2f));
    if (auto* image = _iconImage.Get()) {
        platform::Tween::LocalMove(image->transform(), _imageCoordinatesOriginal, PopTime);
        platform::Tween::Scale(image->transform(), 1.3f, PopTime);
    }
    if (auto* backdrop = _whiteBacgroundImage.Get()) {
        platform::Tween::Fade(backdrop, BackdropAlpha, PopTime);
        platform::Tween::Scale(backdrop->transform(), 1.0f, PopTime);
    }
    // Without a panel there is no tween to hang the rest on, and _poppedIn stays false.
    if (!panel) return;
    platform::Tween::LocalMove(panel, glm::vec3(0.0f), PopTime);
    platform::Ref<RoutineSportSub> self(this);
    // The end of this tween drives all that follows. Counted from the pop-in, the panel overshoots
    // to 1.1 at 0.45 s and settles at 0.54 s. Its content is fully faded in at 1.25 s. Start
    // begins to grow at 0.75 s, peaks at 1.05 s and settles at 1.35 s, when its shine restarts.
    platform::Tween::Scale(panel, 1.1f, PopTime).OnComplete([self] {
        if (!self) return;
        if (auto* image = self->_iconImage.Get()) platform::Tween::Scale(image->transform(), 1.0f, 0.09f);
        if (auto* p = self->Panel()) platform::Tween::Scale(p, 1.0f, 0.09f);
        self->PanelFade(1.0f, 0.8f);
        // Start grows in from nothing once the panel has settled.
        if (auto* start = self->_startButton.Get()) {
            platform::Tween::Scale(start->transform(), 1.1f, 0.3f).SetDelay(0.3f).OnComplete([self] {
                // Each nested step tests self anew, because the popup may be gone by the time a
                // tween ends.
                if (!self) return;
                if (auto* s = self->_startButton.Get())
                    platform::Tween::Scale(s->transform(), 1.0f, 0.3f).OnComplete([self] {
                        if (!self) return;
                        if (auto* b = self->_startButton.Get())
                            if (auto* shine = b->GetComponent<ButtonEffect>()) shine->RestartAnimation(0.1f);
                    });
            });
        }
        self->_poppedIn = true;
    });
}

// Only the backdrop fades, over PopTime. The panel collapses at once.
void RoutineSportSub::PopUpOutAnimation() {
    if (auto* backdrop = _whiteBacgroundImage.Get()) {
        platform::Tween::Kill(backdrop);
        backdrop->SetAlpha(BackdropAlpha);
        platform::Tween::Fade(backdrop, 0.0f, PopTime);
    }
    if (auto* panel = Panel()) {
        platform::Tween::Kill(panel);
        panel->SetLocalScale(glm::vec3(0.0f));
        panel->SetLocalPosition(glm::vec3(0.0f));
    }
}

// The first row that is on is stored. With none on, the earlier SelectedSportId stays. It reads
// the rows, so it has to run before DestroyRows.
void RoutineSportSub::TakeChosenSport() {
    for (auto* row : Rows())
        if (row->TextToggle()->isOn()) {
            _customizeRoutineData->SelectedSportId = row->Id;
            return;
        }
}

void RoutineSportSub::DestroyRows() {
    for (auto& row : _sportTexts)
        if (auto* r = row.Get()) {
            // Listeners go first, so that leaving the group or being switched off cannot call back
            // into a dying row. Leaving the group keeps old toggles from competing with the rows
            // built next.
            r->TextToggle()->onValueChanged.RemoveAllListeners();
            r->TextToggle()->SetGroup(nullptr);
            r->gameObject()->SetActive(false);
            platform::Object::Destroy(r->gameObject());
        }
    _sportTexts.clear();
}

void RoutineSportSub::OnStartClicked() {
    if (!IsActive || _leaving) return;
    // Set before the bounce, not after it, so a second tap or Back during the animation is
    // ignored.
    _leaving = true;
    platform::Ref<RoutineSportSub> self(this);
    ViewBuilder::Bounce(_startButton.Get(), [self] {
        if (!self) return;
        self->TakeChosenSport();
        self->DestroyRows();
        if (auto* start = self->_startButton.Get())
            if (auto* shine = start->GetComponent<ButtonEffect>()) shine->StopAnimation();
        self->PopUpOutAnimation();
        self->StartCoroutine(self->Co_Save());
    });
}

platform::Coroutine RoutineSportSub::Co_Save() {
    // The callback is copied before the call. If it led to a new Show, the member would be
    // overwritten while the copy still runs. An empty callback is skipped.
    if (auto callback = _confirmCallback) callback();
    co_await platform::NextFrame();
    // The popup counts as active while the callback runs and is marked inactive only on the next
    // frame, just before it hides.
    IsActive = false;
    PlayHideAnimation(true);
}

void RoutineSportSub::OnBackClicked() { OnCancelBackClicked(); }

// Back keeps the choice as Start does. It differs in running the other callback and in skipping
// the bounce.
void RoutineSportSub::OnCancelBackClicked() {
    if (!IsActive || _leaving) return;
    _leaving = true;
    // Stored before the coroutine is started, so the callback finds the new SelectedSportId.
    TakeChosenSport();
    PopUpOutAnimation();
    StartCoroutine(Co_CancelBack());
    DestroyRows();
    if (auto* start = _startButton.Get())
        if (auto* shine = start->GetComponent<ButtonEffect>()) shine->StopAnimation();
}

platform::Coroutine RoutineSportSub::Co_CancelBack() {
    if (auto callback = _backCallback) callback();
    co_await platform::NextFrame();
    IsActive = false;
    PlayHideAnimation(true);
}
