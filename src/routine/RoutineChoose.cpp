/*
 * Runs the category grid from request to choice. Show clears the old boxes, raises the loading
 * overlay and asks for the categories; the response handler then rebuilds the boxes, and a tap
 * writes the chosen id into the shared CustomizeRoutineData before the info popup opens. The
 * surprise button fills the same data with a random category and sport and skips the popup.
 * Construct has to run before Show, which uses the resolved handler and data without null checks.
 * Callbacks hold a Ref to the screen and test it, so one that fires after the screen is gone does
 * nothing.
 */
#include "routine/RoutineChoose.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/ProfileData.h"
#include "backend/RoutineCategoriesData.h"
#include "backend/RoutineHandler.h"
#include "backend/ToursData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/base/Log.h"
#include "platform/media/Picture.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/base/Random.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"
#include "routine/RoutineChooseButton.h"
#include "routine/SavedRoutineSettings.h"
#include "shell/services/NotificationHandler.h"
#include "shell/model/SessionHelper.h"
#include "shell/model/Strings.h"
#include "shell/screens/ViewBuilder.h"

RoutineChoose* RoutineChoose::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutineChoose>();
    screen->_boxContainer = ViewBuilder::View(BoxesName, &view);
    auto* surprise = ViewBuilder::BouncyButton(SurpriseName, &view);
    screen->_surpriseButton = surprise;
    screen->_surpriseIcon = ViewBuilder::Picture("SurpriseIcon", surprise->gameObject());
    screen->_surpriseText1 = ViewBuilder::LabelOf(surprise);
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    // Fills the list in id order, CategoryIcon1 to CategoryIcon10, because IconOf finds a picture
    // by its position alone.
    for (int id = 1; id <= CategoryCount; ++id) {
        auto icon = std::make_shared<platform::Picture>();
        icon->Name = "CategoryIcon" + std::to_string(id);
        screen->_icons.push_back(std::move(icon));
    }
    return screen;
}

void RoutineChoose::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The notification handler is optional, so each use tests it for null; the services resolved
    // below are used without such a test.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _routineHandler = container.Resolve<RoutineHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _routineCategoriesData = container.Resolve<RoutineCategoriesData>();
    _toursData = container.Resolve<ToursData>();
}

void RoutineChoose::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<RoutineChoose> self(this);
    // Paired with RemoveAllListeners in OnDisable. Without that, each enable would add one more
    // listener and a single tap would run the surprise pick several times.
    if (auto* surprise = _surpriseButton.Get()) surprise->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnSurpriseClicked();
    });
}

void RoutineChoose::OnDisable() {
    ScreenBase::OnDisable();
    DestroyButtons();
    if (auto* surprise = _surpriseButton.Get()) surprise->onClick.RemoveAllListeners();
}

std::string RoutineChoose::Email() const { return _profileData ? _profileData->email : std::string(); }

void RoutineChoose::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // The base class sees the signal whatever screen it names; the work below is only for a signal
    // that names this one.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    if (auto* surprise = _surpriseButton.Get()) {
        // A scale tween still running would grow the button again after the reset, so it is killed
        // first. The button then stays at zero until the categories arrive.
        platform::Tween::Kill(surprise->transform());
        surprise->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    DestroyButtons();
    ShowLoading(true);
    LoadSavedPreferences();
    platform::Ref<RoutineChoose> self(this);
    // Set before the request goes out, so that even an immediate response finds its handler.
    _routineHandler->OnGetRoutineCategoriesResponse = [self](bool success, const std::string& message) {
        if (self) self->OnGetRoutineCategoriesResponse(success, message);
    };
    _routineHandler->GetRoutineCategories();
    UpdateSurpriseButton();
    if (_notificationHandler) _notificationHandler->LogEvent("routine_choose_screen");
    // ShowSavedCategory reads this only after its wait, so setting it after the request is early
    // enough.
    _previousScreen = gotoScreenSignal.PreviousScreenName;
}

void RoutineChoose::LoadSavedPreferences() {
    SavedRoutineSettings::Restore(*_customizeRoutineData, Email());
    _toursData->SelectedStopId = 0;
}

std::shared_ptr<platform::Picture> RoutineChoose::IconOf(int id) const {
    // Ids start at 1: id 10 gives entry 9, while 0 or 11 gives null with ten icons, and the box
    // then hides its image.
    if (id < 1 || id > static_cast<int>(_icons.size())) return nullptr;
    return _icons[id - 1];
}

void RoutineChoose::OnGetRoutineCategoriesResponse(bool success, const std::string&) {
    // Without categories the overlay stays up until the watchdog gives up.
    if (!success) return;
    HideLoading();
    // Show has already cleared the grid, but a repeated response would otherwise add a second set
    // of boxes.
    DestroyButtons();
    const auto& categories = _routineCategoriesData->Categories;
    if (auto* surprise = _surpriseButton.Get()) {
        if (_surpriseButtonAnimationPlayed)
            surprise->transform()->SetLocalScale(glm::vec3(1.0f));
        else
            StartCoroutine(SurpriseAnimation(static_cast<float>(categories.size()) * BoxDelayStep));
    }
    // Copied before the shared flag is set below, so the first grid of the session still animates
    // and later ones appear at full size.
    const bool boxesAnimationPlayed = SessionHelper::BoxesAnimationPlayed;
    platform::Ref<RoutineChoose> self(this);
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const int id = categories[i].Id;
        auto* box = RoutineChooseButton::Build(_boxContainer.Get());
        box->Set(id, IconOf(id), static_cast<float>(i) * BoxDelayStep, !boxesAnimationPlayed);
        box->button()->onClick.AddListener([self, id] {
            if (self && self->IsActive) self->ChooseRoutineButtonClick(id);
        });
        _routineChooseButtons.emplace_back(box);
    }
    // The auto-open is scheduled only while this account has no stored surprise key. The pending
    // one is stopped first, so at most one is waiting.
    if (!platform::PlayerPrefs::HasKey(Strings::SurpriseEnabled + Email())) {
        StopSavedCategory();
        _showSavedCategory = StartCoroutine(ShowSavedCategory(boxesAnimationPlayed));
    }
    SessionHelper::BoxesAnimationPlayed = true;
    UpdateSurpriseButton();
}

platform::Coroutine RoutineChoose::SurpriseAnimation(float delay) {
    co_await platform::WaitForSeconds(delay);
    // Set once the delay is over, so later responses show the button at full size at once. A tap
    // on a box or on the surprise button sets it too.
    _surpriseButtonAnimationPlayed = true;
    if (auto* surprise = _surpriseButton.Get()) platform::Tween::Scale(surprise->transform(), 1.0f, SurpriseScaleTime);
}

platform::Coroutine RoutineChoose::ShowSavedCategory(bool boxesAnimationPlayedBefore) {
    co_await platform::WaitForSeconds(boxesAnimationPlayedBefore ? SavedCategoryDelay : FirstGridSavedCategoryDelay);
    const int saved = _customizeRoutineData->ChooseRoutineId;
    // Tested after the wait, since the user may have moved on meanwhile. A saved id of 0 opens
    // nothing, and neither does arriving from a screen other than Home or RoutineEnd.
    if (IsActive && saved > 0 && (_previousScreen == ScreenName::Home || _previousScreen == ScreenName::RoutineEnd))
        ChooseRoutineButtonClick(saved);
}

// Clears the handle as well, so AutoOpenPending reports false afterwards. ShowSavedCategory itself
// gets here through ChooseRoutineButtonClick, which is its last step.
void RoutineChoose::StopSavedCategory() {
    if (_showSavedCategory.IsRunning()) StopCoroutine(_showSavedCategory);
    _showSavedCategory = {};
}

void RoutineChoose::ChooseRoutineButtonClick(int id) {
    _surpriseButtonAnimationPlayed = true;
    _customizeRoutineData->SurpriseMe = 0;
    StopSavedCategory();
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_routine_choose", "routine_id", id);
    // Has to be stored before the popup opens, because the info card reads its category from here
    // and receives no id of its own.
    _customizeRoutineData->ChooseRoutineId = id;
    platform::Ref<RoutineChoose> self(this);
    // The card calls this when it closes. It sets IsActive again, which box and surprise taps need
    // in order to be handled.
    auto back = [self] {
        if (self) self->OnBackCancelClicked();
    };
    ShowPopup(ScreenName::RoutineChooseInfo, back, back, "");
}

void RoutineChoose::OnSurpriseClicked() {
    _surpriseButtonAnimationPlayed = true;
    StopSavedCategory();
    const auto& categories = _routineCategoriesData->Categories;
    // Leaves before the shared data is touched, so an earlier choice survives an empty list.
    if (categories.empty()) {
        platform::Log::Warning("Surprise pick without any routine category");
        return;
    }
    _customizeRoutineData->SurpriseMe = 1;
    // An entry of the list, whatever ids the back end gave its categories.
    const RoutineCategory& category = categories[platform::Random::Range(0, static_cast<int>(categories.size()))];
    _customizeRoutineData->ChooseRoutineId = category.Id;
    // Sport 1 stands for category 1 and for a category without sub-categories. Otherwise a random
    // sub-category is drawn, then one of its sport filters; if it has no filters, its icon's sport
    // is used.
    int sport = 1;
    if (category.Id != 1 && !category.SubCategories.empty()) {
        const auto& sub =
            category.SubCategories[platform::Random::Range(0, static_cast<int>(category.SubCategories.size()))];
        if (!sub.SportFilters.empty())
            sport = sub.SportFilters[platform::Random::Range(0, static_cast<int>(sub.SportFilters.size()))].SportId;
        else
            sport = sub.IconSportId;
    }
    _customizeRoutineData->SelectedSportId = sport;
    GoToScreen(ScreenName::RoutineOverview);
}

void RoutineChoose::OnBackCancelClicked() { IsActive = true; }

void RoutineChoose::OnBackClicked() {
    DestroyButtons();
    GoToScreen(ScreenName::Home, ScreenName::RoutineChoose);
}

void RoutineChoose::TimeoutFallback() { GoToScreen(ScreenName::Home, ScreenName::RoutineChoose); }

void RoutineChoose::DestroyButtons() {
    for (auto& box : _routineChooseButtons) {
        auto* button = box.Get();
        // A Ref is empty when its box is already gone, for example destroyed along with its
        // parent.
        if (!button) continue;
        if (auto* click = button->button()) click->onClick.RemoveAllListeners();
        // Hidden at once, so the old box is out of sight whenever the destruction takes effect.
        button->gameObject()->SetActive(false);
        platform::Object::Destroy(button->gameObject());
    }
    _routineChooseButtons.clear();
}

void RoutineChoose::UpdateSurpriseButton() {
    if (auto* icon = _surpriseIcon.Get()) icon->gameObject()->SetActive(true);
    if (auto* label = _surpriseText1.Get()) {
        label->gameObject()->SetActive(true);
        platform::LocalizedLabel::Bind(label, "RoutineChoose/SurpriseMeText1");
    }
}
