/*
 * Shows the card for the category id held in the shared CustomizeRoutineData and leads on from it.
 * Show fills the labels from a fixed table and from localized texts, then pops the panel out of
 * the category's place in the grid. Start and Back share the _leaving guard, so only the first tap
 * counts; both play the pop-out and wait for PopTime before moving on. Start also settles the
 * sport for some categories and picks the next screen, while Back runs the opener's callback and
 * hides the card.
 */
#include "routine/RoutineChooseInfo.h"

#include "backend/CustomizeRoutineData.h"
#include "backend/RoutineCategoriesData.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Button.h"
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/locale/Localization.h"
#include "platform/media/Picture.h"
#include "platform/ui/Text.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/runtime/WaitForSeconds.h"
#include "shell/effects/ButtonEffect.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/model/Languages.h"
#include "shell/services/NotificationHandler.h"
#include "shell/screens/ViewBuilder.h"

#include <array>

namespace {

// The figures are text because they are shown as written, including ranges such as "1-7" and open
// ends such as "10+". X and Y are local positions of the panel.
struct CardValues {
    const char* UpDown;
    const char* Repeat;
    const char* HoldTime;
    float X;
    float Y;
};

// Entry id - 1; the pop-in starts where the category's box sits in the grid.
constexpr std::array<CardValues, RoutineChooseInfo::CategoryCount> Cards = {{
    {"2", "3", "1-7", -158.0f, 250.0f},
    {"2", "3", "5", 0.0f, 250.0f},
    {"1-10", "1-5", "1-7", 158.0f, 250.0f},
    {"10", "1", "1", -158.0f, 20.0f},
    {"3", "2", "7-10", 158.0f, 20.0f},
    {"7", "4", "7-30", 0.0f, 20.0f},
    {"2", "1-2", "1-7", -158.0f, -210.0f},
    {"10+", "1", "1", 0.0f, -210.0f},
    {"1-3", "4", "1-7", 158.0f, -210.0f},
    {"4", "2", "7-30", -158.0f, -430.0f},
}};
// Used for an id outside the table: blank figures, and a pop-in from the same spot as category 6.
constexpr CardValues NoCard = {"", "", "", 0.0f, 20.0f};

const CardValues& CardOf(int id) {
    // Id 10 reads entry 9, which gives "4", "2" and "7-30"; ids 0 and 11 fall back to NoCard.
    if (id < 1 || id > static_cast<int>(Cards.size())) return NoCard;
    return Cards[id - 1];
}

std::string WithoutLineBreaks(std::string text) {
    // Removes only whole "\r\n" pairs and puts no space in their place; a lone "\n" stays. The
    // search goes on from the erased spot, as the text after it has moved there.
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 2);
    return text;
}

} // namespace

RoutineChooseInfo* RoutineChooseInfo::Build(platform::GameObject& view) {
    auto* card = view.AddComponent<RoutineChooseInfo>();
    card->_whiteBacgroundImage = ViewBuilder::Picture("WhiteBackground", &view);
    card->_panel = ViewBuilder::Picture(PanelName, &view);
    // The labels and buttons below are children of the panel, so they move and scale with it. The
    // backdrop hangs on the view instead and only fades.
    auto* panel = card->_panel->gameObject();
    card->_categoryName = ViewBuilder::Label("CategoryName", panel);
    card->_description = ViewBuilder::Label("Description", panel);
    card->_upDown = ViewBuilder::Label("UpDown", panel);
    card->_aLot = ViewBuilder::Label("ALot", panel)->transform();
    card->_repeat = ViewBuilder::Label("Repeat", panel);
    card->_holdTime = ViewBuilder::Label("HoldTime", panel);
    card->_goToFloor = ViewBuilder::Label("GoToFloor", panel);
    // Only switches the outline on; Show gives it its colour.
    card->_goToFloor->SetOutline(true);
    card->_mantener = ViewBuilder::Label("Mantener", panel)->gameObject();
    card->_startButton = ViewBuilder::BouncyButton(StartName, panel);
    auto* shine = ViewBuilder::Picture("Shine", card->_startButton->gameObject());
    card->_startButton->gameObject()->AddComponent<ButtonEffect>()->SetImage(shine->transform());
    card->_backButton = ViewBuilder::BouncyButton(BackName, panel);
    // Filled in id order, CategoryCard1 to CategoryCard10, since Show picks a picture by id - 1.
    for (int id = 1; id <= CategoryCount; ++id) {
        auto picture = std::make_shared<platform::Picture>();
        picture->Name = "CategoryCard" + std::to_string(id);
        card->_panels.push_back(std::move(picture));
    }
    return card;
}

void RoutineChooseInfo::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _notificationHandler = container.TryResolve<NotificationHandler>();
    _customizeRoutineData = container.Resolve<CustomizeRoutineData>();
    _routineCategoriesData = container.Resolve<RoutineCategoriesData>();
}

void RoutineChooseInfo::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<RoutineChooseInfo> self(this);
    // No IsActive test is needed here, because OnStartClicked makes it. OnDisable removes the
    // listener so that enabling again does not double it.
    if (auto* start = _startButton.Get()) start->onClick.AddListener([self] {
        if (self) self->OnStartClicked();
    });
}

void RoutineChooseInfo::OnDisable() {
    ScreenBase::OnDisable();
    if (auto* start = _startButton.Get()) start->onClick.RemoveAllListeners();
}

std::string RoutineChooseInfo::GetUpDown(int id) { return CardOf(id).UpDown; }
std::string RoutineChooseInfo::GetRepeatCount(int id) { return CardOf(id).Repeat; }
std::string RoutineChooseInfo::GetHoldTime(int id) { return CardOf(id).HoldTime; }
// The id is read at each call, so the card pops out towards the place it came from only while
// ChooseRoutineId stays the same.
float RoutineChooseInfo::GetX() const { return CardOf(_customizeRoutineData->ChooseRoutineId).X; }
float RoutineChooseInfo::GetY() const { return CardOf(_customizeRoutineData->ChooseRoutineId).Y; }

void RoutineChooseInfo::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    // An earlier Start or Back left this set; without the reset a card shown again would ignore
    // both buttons.
    _leaving = false;
    // Kept for Co_CancelBack, which calls it when the card closes through Back.
    _backCallback = gotoScreenSignal.ConfirmCallback;
    const int id = _customizeRoutineData->ChooseRoutineId;
    if (auto* panel = _panel.Get())
        panel->SetSprite(id >= 1 && id <= static_cast<int>(_panels.size()) ? _panels[id - 1] : nullptr);
    const std::string number = std::to_string(id);
    if (auto* name = _categoryName.Get())
        name->SetText(WithoutLineBreaks(platform::Localization::Get("RoutineChoose/Name" + number)));
    if (auto* description = _description.Get())
        platform::LocalizedLabel::Bind(description, "RoutineChoose/Descriiption" + number);
    const std::string upDown = GetUpDown(id);
    if (auto* label = _upDown.Get()) label->SetText(upDown);
    if (auto* aLot = _aLot.Get()) {
        glm::vec3 at = aLot->localPosition();
        // Longer figures push the neighbouring label further left: "2" and "10" give -10, "10+"
        // and "1-10" give -30. Its y and z stay as they were.
        at.x = upDown.size() < 3 ? -10.0f : -30.0f;
        aLot->SetLocalPosition(at);
    }
    if (auto* repeat = _repeat.Get()) repeat->SetText("x" + GetRepeatCount(id));
    if (auto* mantener = _mantener.Get()) mantener->SetActive(Languages::GetLanguageIndex() == 2);
    if (auto* hold = _holdTime.Get()) hold->SetText(GetHoldTime(id));
    if (auto* floor = _goToFloor.Get()) floor->SetOutlineColor(ColorHelper::RedColor);
    PopUpInAnimmation();
    if (_notificationHandler) _notificationHandler->LogEvent("routine_choose_info_screen", "category_id", id);
}

void RoutineChooseInfo::PopUpInAnimmation() {
    if (auto* panel = _panel.Get()) {
        platform::Transform* card = panel->transform();
        // Running tweens are stopped before the start state is set, or they would overwrite it.
        // Category 3, for example, then travels from (158, 250) to the origin while it grows from
        // nothing.
        platform::Tween::Kill(card);
        card->SetLocalPosition({GetX(), GetY(), 0.0f});
        card->SetLocalScale(glm::vec3(0.0f));
        platform::Tween::LocalMove(card, glm::vec3(0.0f), PopTime);
        platform::Tween::Scale(card, 1.0f, PopTime);
    }
    if (auto* backdrop = _whiteBacgroundImage.Get()) {
        platform::Tween::Kill(backdrop);
        backdrop->SetAlpha(0.0f);
        platform::Tween::Fade(backdrop, BackdropAlpha, PopTime);
    }
    if (auto* start = _startButton.Get())
        if (auto* shine = start->GetComponent<ButtonEffect>()) shine->StartAnimation(StartShineDelay);
}

void RoutineChooseInfo::PopUpOutAnimation() {
    if (auto* backdrop = _whiteBacgroundImage.Get()) {
        platform::Tween::Kill(backdrop);
        // The backdrop and panel jump to their fully shown state first, so leaving in the middle
        // of the pop-in still plays the whole way out.
        backdrop->SetAlpha(BackdropAlpha);
        platform::Tween::Fade(backdrop, 0.0f, PopTime);
    }
    if (auto* panel = _panel.Get()) {
        platform::Transform* card = panel->transform();
        platform::Tween::Kill(card);
        card->SetLocalPosition(glm::vec3(0.0f));
        card->SetLocalScale(glm::vec3(1.0f));
        platform::Tween::Scale(card, 0.0f, PopTime);
        platform::Tween::LocalMove(card, {GetX(), GetY(), 0.0f}, PopTime);
    }
}

void RoutineChooseInfo::OnStartClicked() {
    if (!IsActive || _leaving) return;
    // Set before the bounce starts, so a second tap or a Back during the bounce is ignored.
    _leaving = true;
    platform::Ref<RoutineChooseInfo> self(this);
    ViewBuilder::Bounce(_startButton.Get(), [self] {
        if (self) self->StartButtonCallback();
    });
}

void RoutineChooseInfo::StartButtonCallback() {
    PopUpOutAnimation();
    StartCoroutine(Co_StartCoorutine());
}

platform::Coroutine RoutineChooseInfo::Co_StartCoorutine() {
    // Waits until the pop-out has finished, so the screen does not change in the middle of it.
    co_await platform::WaitForSeconds(PopTime);
    if (_notificationHandler) _notificationHandler->LogEvent("button_click_choose_start");
    auto& customize = *_customizeRoutineData;
    if (customize.ChooseRoutineId == SplitsCategoryId) {
        // The split routines have one sub-category; without one there is no sport to pick.
        const auto& categories = _routineCategoriesData->Categories;
        customize.SelectedSportId = 1;
        // The list is read by position, entry 9 for id 10, hence the size test. With fewer than
        // ten categories, or no sub-category there, the sport stays 1.
        if (categories.size() >= static_cast<std::size_t>(SplitsCategoryId) &&
            !categories[SplitsCategoryId - 1].SubCategories.empty())
            customize.SelectedSportId = categories[SplitsCategoryId - 1].SubCategories.front().IconSportId;
    } else if (customize.ChooseRoutineId == 0) {
        customize.ChooseRoutineId = 1;
    }
    // Categories 1 and 10 go straight to RoutineBody. The others, such as 4, go to RoutineAerobic,
    // with this card named as the screen they came from.
    if (customize.ChooseRoutineId == 1 || customize.ChooseRoutineId == SplitsCategoryId)
        GoToScreen(ScreenName::RoutineBody);
    else
        GoToScreen(ScreenName::RoutineAerobic, ScreenName::RoutineChooseInfo);
}

void RoutineChooseInfo::OnBackClicked() { OnCancelBackClicked(); }

void RoutineChooseInfo::OnCancelBackClicked() {
    if (!IsActive || _leaving) return;
    _leaving = true;
    PopUpOutAnimation();
    StartCoroutine(Co_CancelBack());
}

platform::Coroutine RoutineChooseInfo::Co_CancelBack() {
    // Called before the wait, so the screen below can take taps while the card is still shrinking.
    // The local copy keeps the callback alive even if the member is replaced during the call.
    if (auto callback = _backCallback) callback();
    co_await platform::WaitForSeconds(PopTime);
    IsActive = false;
    PlayHideAnimation(true);
}
