/*
 * Shows the sub-categories of the chosen routine category as grids of icons and turns the user's
 * choice into the next filter screen. Show starts Co_ShowAerobicButtons, which builds the grids
 * from the category records; a cover stays up until IconsDownloadedUpdate finds no icon still
 * loading. A choice leaves either through ExpandIcon, directly or by way of a popup, or through
 * the Next button, and these paths meet in GoToNextFilter. The shared CustomizeRoutineData carries
 * the category in and the selected sport out. DestroyButtons empties the grids, both on leaving
 * and before a rebuild.
 */
#include "routine/RoutineAerobic.h"

#include "backend/AccountTypeData.h"
#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineCategoriesData.h"
#include "home/model/HomeState.h"
#include "platform/locale/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "routine/RoutineAerobicButton.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

#include <charconv>

namespace {

// Removes each "\r\n" pair and puts no space in its place, so "Work\r\nRelated" becomes
// "WorkRelated"; a lone "\n" stays. The search resumes at the same index because the erase moves
// the rest of the text there.
std::string WithoutLineBreaks(std::string text) {
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 2);
    return text;
}

// An empty reference counts as off.
bool IsOn(const platform::Ref<platform::Toggle>& toggle) { return toggle && toggle->isOn(); }

} // namespace

RoutineAerobic* RoutineAerobic::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<RoutineAerobic>();
    screen->_backButton = ViewBuilder::BouncyButton(BackName, &view);
    screen->_header = ViewBuilder::Label("Header", &view);
    auto* scroll = ViewBuilder::View("Scroll", &view);
    screen->_scroll = scroll->AddComponent<platform::ScrollRect>();
    auto* content = ViewBuilder::View("Content", scroll);
    screen->_scrollContent = content->GetComponent<platform::RectTransform>();
    screen->_scroll->SetContent(screen->_scrollContent.Get());
    screen->_gridsParent = ViewBuilder::View("Grids", content);
    screen->_toggleGroup = screen->_gridsParent->AddComponent<platform::ToggleGroup>();
    // Lets the group stand with no icon on, the state in which UpdateNextButton hides Next.
    screen->_toggleGroup->SetAllowSwitchOff(true);
    screen->_nextButton = ViewBuilder::BouncyButton(NextName, &view);
    auto* shine = ViewBuilder::Picture("Shine", screen->_nextButton->gameObject());
    // The effect must sit on the Next button's own object, since UpdateNextButton looks it up
    // there.
    screen->_nextButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    screen->_scrollButton = ViewBuilder::BouncyButton(ScrollButtonName, &view);
    screen->_scrollImage = ViewBuilder::Picture("Arrow", screen->_scrollButton->gameObject());
    screen->_offlineWhieImage = ViewBuilder::Picture("Cover", &view);
    return screen;
}

// Gives names that do not change with the user's language, for the "screen_" event that Show logs.
// Ids outside 2 to 10 give "Fundamental".
std::string RoutineAerobic::GetScreenNameEnglish(int id) {
    switch (id) {
    case 2: return "Pain Relief & Rehab";
    case 3: return "Work Related";
    case 4: return "Sport Warm Up";
    case 5: return "Sport Cool Down";
    case 6: return "Sport Improvement";
    case 7: return "Strengthening";
    case 8: return "Aerobic";
    case 9: return "Pre & Post Natal";
    case 10: return "Splits";
    default: return "Fundamental";
    }
}

// Sets both the grid width and the size at which the scroll button appears: above 9 icons with
// three columns, above 6 with two.
int RoutineAerobic::Columns(int categoryId) {
    return categoryId == 2 || categoryId == 4 || categoryId == 5 || categoryId == 6 ? 3 : 2;
}

// Writes x and y with a space between and drops z: (1.5, -2, 7) gives "1.5 -2". std::to_chars
// ignores the locale and writes digits that read back to the same float, so ParsePosition recovers
// the exact values.
std::string RoutineAerobic::PositionText(const glm::vec3& position) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), position.x);
    std::string out(buffer, end);
    out += ' ';
    // The buffer can be reused because x has already been copied into the result.
    auto [end2, error2] = std::to_chars(buffer, buffer + sizeof(buffer), position.y);
    out.append(buffer, end2);
    (void)error;
    (void)error2;
    return out;
}

// Reads the form PositionText writes, leaving z at 0. Text without a leading number gives the zero
// vector; a missing y keeps x, so "12.5" gives (12.5, 0, 0).
glm::vec3 RoutineAerobic::ParsePosition(const std::string& text) {
    glm::vec3 out(0.0f);
    const char* at = text.data();
    const char* end = text.data() + text.size();
    auto x = std::from_chars(at, end, out.x);
    if (x.ec != std::errc{}) return glm::vec3(0.0f);
    // std::from_chars does not skip leading spaces, so the gap has to be stepped over before y is
    // read.
    at = x.ptr;
    while (at < end && *at == ' ') ++at;
    if (std::from_chars(at, end, out.y).ec != std::errc{}) out.y = 0.0f;
    return out;
}

void RoutineAerobic::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    // The two services taken with TryResolve may be absent and are tested before use; the two
    // taken with Resolve are used untested.
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _routineCategoriesData = container.Resolve<RoutineCategoriesData>();
    _accountTypeData = container.TryResolve<AccountTypeData>();
}

void RoutineAerobic::OnEnable() {
    ScreenBase::OnEnable();
    // The listeners hold a reference that they test when called, not a bare pointer to the screen.
    platform::Ref<RoutineAerobic> self(this);
    if (auto* next = _nextButton.Get()) next->onClick.AddListener([self] {
        if (self && self->IsActive) self->OnNextClicked();
    });
    if (auto* scroll = _scrollButton.Get()) scroll->onClick.AddListener([self] {
        if (self) self->OnScrollButtonClicked();
    });
    if (auto* scroll = _scroll.Get()) scroll->onValueChanged.AddListener([self](glm::vec2 position) {
        if (self) self->OnScrollValueChanged(position);
    });
}

// Undoes the listeners of OnEnable; without this each new enable would add a second set and one
// tap would act twice.
void RoutineAerobic::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* next = _nextButton.Get()) next->onClick.RemoveAllListeners();
    if (auto* scroll = _scrollButton.Get()) scroll->onClick.RemoveAllListeners();
    if (auto* scroll = _scroll.Get()) scroll->onValueChanged.RemoveAllListeners();
}

void RoutineAerobic::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    // A signal meant for another screen goes no further than the base class.
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // Next and ExpandIcon ignore the user while this is set, so a new entry has to clear it.
    _leaving = false;
    if (auto* cover = _offlineWhieImage.Get()) cover->gameObject()->SetActive(true);
    auto& customize = *_customizeRoutineData;
    // A guest who arrives without a category gets the guest one. It is written to the shared
    // record, so the header, the grids and GoToNextFilter all use the same id.
    if (customize.ChooseRoutineId == 0 && _accountTypeData && _accountTypeData->IsGuest())
        customize.ChooseRoutineId = _guestCategory;
    if (auto* header = _header.Get())
        header->SetText(WithoutLineBreaks(
            platform::Localization::Get("RoutineChoose/Name" + std::to_string(customize.ChooseRoutineId))));
    // Hidden until the number of icons is known.
    if (auto* scroll = _scrollButton.Get()) scroll->gameObject()->SetActive(false);
    StartCoroutine(Co_ShowAerobicButtons());
    if (_notificationHandler) _notificationHandler->LogEvent("screen_" + GetScreenNameEnglish(customize.ChooseRoutineId));
}

// The pointer leads into the shared category list and is not a copy. Null when no id matches,
// which leaves the grid empty.
const RoutineCategory* RoutineAerobic::ChosenCategory() const {
    for (const auto& category : _routineCategoriesData->Categories)
        if (category.Id == _customizeRoutineData->ChooseRoutineId) return &category;
    return nullptr;
}

// A new grid starts whenever the group name differs from the one before, so a group's entries must
// stand together: A, A, B gives two grids, while A, B, A gives three.
platform::Coroutine RoutineAerobic::Co_ShowAerobicButtons() {
    DestroyButtons();
    ShowLoading(true);
    const int categoryId = _customizeRoutineData->ChooseRoutineId;
    const RoutineCategory* category = ChosenCategory();
    const int columns = Columns(categoryId);
    if (category) {
        const auto& subs = category->SubCategories;
        // Group labels appear only if at least two names differ; a single group needs no heading.
        bool singleGroup = true;
        for (const auto& sub : subs)
            if (sub.GroupName != subs.front().GroupName) singleGroup = false;
        std::string previousGroup;
        platform::GameObject* grid = nullptr;
        for (std::size_t i = 0; i < subs.size(); ++i) {
            const auto& sub = subs[i];
            // A first icon without a group name still needs a grid to sit in.
            if (sub.GroupName != previousGroup || !grid) {
                // Label and grid share this number, taken before the grid is added to the list, so
                // the first pair is "Group1" and "Grid1".
                const std::string number = std::to_string(_groupGrids.size() + 1);
                if (!singleGroup) {
                    auto* label = ViewBuilder::Label("Group" + number, _gridsParent.Get());
                    label->SetText(sub.GroupName);
                    _groupNames.emplace_back(label->gameObject());
                }
                grid = ViewBuilder::View("Grid" + number, _gridsParent.Get());
                grid->AddComponent<platform::GridLayoutGroup>()->SetConstraintCount(columns);
                auto* banner = ViewBuilder::View("Banner", grid);
                banner->SetActive((categoryId == 4 || categoryId == 5) && sub.GroupName.size() > 1);
                _groupGrids.emplace_back(grid);
            }
            previousGroup = sub.GroupName;
            // Icon numbers start at 1 and run on across the groups; they do not restart in each
            // grid.
            auto* icon = RoutineAerobicButton::Build(grid, static_cast<int>(i) + 1);
            _routineAerobicsButtons.emplace_back(icon->IconCheckBox());
            icon->Set(sub.IconSportId, sub.Description, sub.ImageName, sub.SportFilters, _customizeRoutineData,
                      _notificationHandler, _toggleGroup.Get(), this);
        }
    }
    // Shown once the icons exceed three full rows: with three columns, 9 icons leave it hidden and
    // 10 show it. Icons of all groups are counted together.
    if (auto* scroll = _scrollButton.Get())
        scroll->gameObject()->SetActive(columns * 3 < static_cast<int>(_routineAerobicsButtons.size()));
    UpdateNextButton();
    if (auto* arrow = _scrollImage.Get()) arrow->transform()->SetLocalScale(glm::vec3(1.0f));
    // With sport id 1 selected the list stays where it is; otherwise Co_LoadScroll looks for an
    // icon that is on.
    if (_customizeRoutineData->SelectedSportId != 1) StartCoroutine(Co_LoadScroll());
    // Without any icon there is nothing to wait for.
    IconsDownloadedUpdate();
    co_await platform::NextFrame();
    if (HomeState::ChibiForcedPlayed) {
        if (categoryId == 2) StartCoroutine(Co_GetChibi("Filter_Injury"));
        else if (categoryId == 8) StartCoroutine(Co_GetChibi("Filter_Activity"));
    }
}

// Skips toggles that are gone, so a position in this list need not match one in
// _routineAerobicsButtons.
std::vector<RoutineAerobicButton*> RoutineAerobic::Icons() const {
    std::vector<RoutineAerobicButton*> out;
    for (const auto& toggle : _routineAerobicsButtons)
        if (toggle)
            if (auto* icon = toggle->GetComponent<RoutineAerobicButton>()) out.push_back(icon);
    return out;
}

// Tests every icon anew on each call and keeps no count, so calls may come in any order or more
// than once. One unfinished icon keeps the cover and the loading sign.
void RoutineAerobic::IconsDownloadedUpdate() {
    for (auto* icon : Icons())
        if (!icon->DownloadEnded) return;
    if (auto* cover = _offlineWhieImage.Get()) cover->gameObject()->SetActive(false);
    HideLoading();
}

void RoutineAerobic::UpdateNextButton() {
    auto* next = _nextButton.Get();
    if (!next) return;
    const int id = _customizeRoutineData->ChooseRoutineId;
    // These categories never show Next; their choice goes through ExpandIcon.
    if (id == 4 || id == 5 || id == 6) {
        next->gameObject()->SetActive(false);
        return;
    }
    bool anyOn = false;
    for (const auto& toggle : _routineAerobicsButtons) anyOn = anyOn || IsOn(toggle);
    next->gameObject()->SetActive(anyOn);
    if (anyOn)
        if (auto* shine = next->GetComponent<ButtonEffect>()) shine->StartAnimation(NextDelay);
}

void RoutineAerobic::HideNextButton() {
    if (auto* next = _nextButton.Get()) next->gameObject()->SetActive(false);
}

void RoutineAerobic::SetIconsInteractable(bool interactable) {
    for (const auto& toggle : _routineAerobicsButtons)
        if (toggle) toggle->SetInteractable(interactable);
}

void RoutineAerobic::ExpandIcon(RoutineAerobicButton* icon) {
    // A picture that lands after the user left the grid chooses nothing.
    if (!icon || !IsActive || _leaving) return;
    // Locks the icons so that a second tap cannot start another move. GotoSecondScrenAfterSecond
    // or OnBackCancelClicked unlocks them.
    SetIconsInteractable(false);
    auto& customize = *_customizeRoutineData;
    // A single filter leaves nothing to ask, so its sport is taken at once. Without filters the
    // icon's own id serves as the sport; with two or more the popup opens and no sport is set
    // here.
    if (icon->SportFilters.size() == 1) {
        customize.SelectedSportId = icon->SportFilters.front().SportId;
        StartCoroutine(GotoSecondScrenAfterSecond(platform::Ref<RoutineAerobicButton>(icon)));
        return;
    }
    if (icon->SportFilters.empty()) {
        customize.SelectedSportId = icon->Id;
        StartCoroutine(GotoSecondScrenAfterSecond(platform::Ref<RoutineAerobicButton>(icon)));
        return;
    }
    // Zero-based place of the icon among all groups, so the third icon sends "2"; it stays 0 if
    // the icon is not found.
    int index = 0;
    for (std::size_t i = 0; i < _routineAerobicsButtons.size(); ++i)
        if (_routineAerobicsButtons[i].Get() == icon->IconCheckBox()) index = static_cast<int>(i);
    platform::Ref<RoutineAerobic> self(this);
    ShowPopup(
        ScreenName::RoutineSportSub,
        [self] {
            if (self) self->OnSaveClicked();
        },
        [self] {
            if (self) self->OnBackCancelClicked();
        },
        PositionText(icon->transform()->position()), std::to_string(index));
}

platform::Coroutine RoutineAerobic::GotoSecondScrenAfterSecond(platform::Ref<RoutineAerobicButton> icon) {
    SetIconsInteractable(false);
    if (icon)
        if (auto* picture = icon->Picture()) platform::Tween::Scale(picture->transform(), RoutineAerobicButton::GrowScale, ExpandTime);
    co_await platform::WaitForSeconds(MoveOnTime);
    // The icon is tested again because it may have been destroyed during the wait.
    if (icon)
        if (auto* picture = icon->Picture()) platform::Tween::Scale(picture->transform(), 1.0f, ShrinkTime);
    SetIconsInteractable(true);
    GoToNextFilter(true);
    DestroyButtons();
}

// Pain relief goes to the poses, every other category to the body screen. Only the popup's save
// leaves out this screen as the previous one.
void RoutineAerobic::GoToNextFilter(bool withPrevious) {
    const ScreenName next =
        _customizeRoutineData->ChooseRoutineId == PainReliefCategory ? ScreenName::RoutinePoses : ScreenName::RoutineBody;
    if (withPrevious) GoToScreen(next, ScreenName::RoutineAerobic);
    else GoToScreen(next);
}

void RoutineAerobic::OnNextClicked() {
    if (_leaving) return;
    // Set before the bounce and the delay, so further taps during them are ignored.
    _leaving = true;
    platform::Ref<RoutineAerobic> self(this);
    ViewBuilder::Bounce(_nextButton.Get(), [self] {
        if (self) self->StartCoroutine(self->GoToBodyAfterHalfSecond());
    });
}

platform::Coroutine RoutineAerobic::GoToBodyAfterHalfSecond() {
    co_await platform::WaitForSeconds(NextDelay);
    GoToNextFilter(true);
    DestroyButtons();
}

void RoutineAerobic::OnSaveClicked() {
    DestroyButtons();
    GoToNextFilter(false);
}

void RoutineAerobic::OnBackCancelClicked() {
    // Both ExpandIcon and the Next listener do nothing while IsActive is false, so it must be
    // restored along with the icons.
    IsActive = true;
    SetIconsInteractable(true);
}

platform::Coroutine RoutineAerobic::Co_LoadScroll() {
    co_await platform::WaitForSeconds(LoadScrollDelay);
    // The icons are fetched after the wait, so a grid rebuilt meanwhile leaves no stale pointers.
    // Only the first icon that is on counts, and its click is replayed only if it has several
    // filters to choose from.
    for (auto* icon : Icons()) {
        if (!icon->IconCheckBox()->isOn()) continue;
        SnapTo(icon->transform());
        if (icon->SportFilters.size() > 1) icon->OnIconButtonClick(true);
        break;
    }
}

// Both heights are taken in the scroll view's space, so their difference does not depend on the
// current scroll: 300 and -100 give 400, and after a shift of 50, 350 and -50 give 400 again.
// SnapOffset is then subtracted.
void RoutineAerobic::SnapTo(platform::Transform* target) {
    auto* scroll = _scroll.Get();
    auto* content = _scrollContent.Get();
    if (!scroll || !content || !target) return;
    const platform::Transform* frame = scroll->transform();
    const float contentY = frame->InverseTransformPoint(content->position()).y;
    const float targetY = frame->InverseTransformPoint(target->position()).y;
    glm::vec2 at = content->anchoredPosition();
    at.y = contentY - targetY - SnapOffset;
    content->SetAnchoredPosition(at);
}

// The arrow flips at the bottom (0) and turns back at the top (1). In between, as at 0.5, it keeps
// its last direction.
void RoutineAerobic::OnScrollValueChanged(const glm::vec2& position) {
    auto* arrow = _scrollImage.Get();
    if (!arrow) return;
    if (position.y <= 0.0f) arrow->transform()->SetLocalScale({1.0f, -1.0f, 1.0f});
    else if (position.y >= 1.0f) arrow->transform()->SetLocalScale(glm::vec3(1.0f));
}

void RoutineAerobic::OnScrollButtonClicked() {
    auto* arrow = _scrollImage.Get();
    auto* scroll = _scroll.Get();
    if (!arrow || !scroll) return;
    const glm::vec3 scale = arrow->transform()->localScale();
    // The arrow's scale is the only record of where the next tap leads: upright goes to the
    // bottom, flipped to the top. Exact comparison works because the code sets exactly these two
    // values; any other scale does nothing.
    if (scale == glm::vec3(1.0f)) {
        scroll->SetVerticalNormalizedPosition(0.0f);
        arrow->transform()->SetLocalScale({1.0f, -1.0f, 1.0f});
    } else if (scale == glm::vec3(1.0f, -1.0f, 1.0f)) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        arrow->transform()->SetLocalScale(glm::vec3(1.0f));
    }
}

void RoutineAerobic::OnBackClicked() {
    DestroyButtons();
    GoToScreen(ScreenName::RoutineChoose, ScreenName::RoutineAerobic);
}

// Can be called repeatedly, since the lists are empty after the first call. The icons need no
// destroying of their own because they were built inside the grids.
void RoutineAerobic::DestroyButtons() {
    for (auto& toggle : _routineAerobicsButtons)
        if (auto* t = toggle.Get()) {
            // Toggles lose their listeners and group before the grids go, so a change during the
            // teardown calls nothing back.
            t->onValueChanged.RemoveAllListeners();
            t->SetGroup(nullptr);
        }
    _routineAerobicsButtons.clear();
    auto destroy = [](std::vector<platform::Ref<platform::GameObject>>& objects) {
        for (auto& object : objects)
            if (auto* o = object.Get()) {
                // Deactivating takes the old grid out of view at once, whenever Destroy takes
                // effect.
                o->SetActive(false);
                platform::Object::Destroy(o);
            }
        objects.clear();
    };
    destroy(_groupNames);
    destroy(_groupGrids);
}
