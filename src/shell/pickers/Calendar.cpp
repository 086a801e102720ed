#include "shell/pickers/Calendar.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/runtime/RectTransform.h"
#include "shell/pickers/CalendarMath.h"
#include "shell/pickers/DatePickerLayout.h"
#include "shell/pickers/DayPickerLayout.h"
#include "shell/pickers/MonthPickerLayout.h"
#include "shell/pickers/PickerTweens.h"
#include "shell/pickers/WeekDayLayout.h"
#include "shell/pickers/YearPickerLayout.h"

#include <initializer_list>

void Calendar::Start() {
    activePanel = ActivePanel::year;
    setFont();
    setTheme();
    if (yearPanel) yearPanel->createCells("Year");
    if (monthPanel) monthPanel->createCells("Month");
    if (dayPanel) dayPanel->createCells("Day");
    if (weekdayPanel) weekdayPanel->createCells("WeekDay");
    setupCells(DisablePreviousDates);
    setNavPanel();
    setSelectedDateText();
    if (gameObject()->CompareTag(DaysTag)) {
        ZoomOut();
        ZoomOut();
    }
}

CalendarDate Calendar::SelectedDate() {
    ApplyDateRule();
    return selectedDate;
}

void Calendar::SetSelectedDate(const CalendarDate& date) {
    selectedDate = date;
    Refresh();
}

void Calendar::ApplyDateRule() {
    const CalendarDate today = CalendarDate::Today();
    if (DisablePreviousDates && selectedDate.CompareDay(today) < 0) selectedDate = today;
}

void Calendar::ZoomOut() {
    if (!completePanel || completePanel->isFull) {
        if (activePanel == ActivePanel::year) {
            if (year) year->ZoomOut(zoomAnimation);
            activePanel = ActivePanel::month;
        } else if (activePanel == ActivePanel::month) {
            if (month) month->ZoomOut(zoomAnimation);
            activePanel = ActivePanel::day;
        }
    }
    Refresh();
}

void Calendar::ZoomIn() {
    if (!completePanel || completePanel->isFull) {
        if (activePanel == ActivePanel::day) {
            if (month) month->ZoomIn(zoomAnimation);
            activePanel = ActivePanel::month;
        } else if (activePanel == ActivePanel::month) {
            if (year) year->ZoomIn(zoomAnimation);
            activePanel = ActivePanel::year;
        }
    }
    Refresh();
}

void Calendar::changeDate(int direction) {
    const CalendarDate from = SelectedDate();
    CalendarDate to;
    switch (activePanel) {
    case ActivePanel::year: {
        auto* years = dynamic_cast<YearPickerLayout*>(yearPanel.Get());
        const int page = years ? years->PageSize() : 1;
        to = CalendarMath::AddYears(from, direction * page);
        break;
    }
    case ActivePanel::month:
        to = CalendarMath::AddYears(from, direction);
        break;
    case ActivePanel::day:
        to = CalendarMath::AddMonths(from, direction);
        break;
    }
    if (to.Year < MinYear) return;
    selectedDate = to;
    Refresh();
}

void Calendar::Refresh() {
    setupCells(DisablePreviousDates);
    setSelectedDateText();
    setNavPanel();
}

void Calendar::setupCells(bool disablePreviousDates) {
    ApplyDateRule();
    for (DatePickerLayout* grid : {yearPanel.Get(), monthPanel.Get(), dayPanel.Get(), weekdayPanel.Get()})
        if (grid) grid->setupCells(selectedDate, disablePreviousDates);
}

DatePickerLayout* Calendar::ActiveGrid() const {
    switch (activePanel) {
    case ActivePanel::year: return yearPanel.Get();
    case ActivePanel::month: return monthPanel.Get();
    case ActivePanel::day: return dayPanel.Get();
    }
    return nullptr;
}

void Calendar::setNavPanel() {
    DatePickerLayout* grid = ActiveGrid();
    if (NavPanelInfoText && grid) NavPanelInfoText->SetText(grid->getInfo(selectedDate));
}

void Calendar::setSelectedDateText() {
    if (SelectedDateText) SelectedDateText->SetText(selectedDate.ToShortText());
}

void Calendar::setFont() {
    for (platform::Text* text : gameObject()->GetComponentsInChildren<platform::Text>(true)) text->SetFont(calendarFont);
}

void Calendar::setTheme() {
    for (DatePickerLayout* grid : {yearPanel.Get(), monthPanel.Get(), dayPanel.Get(), weekdayPanel.Get()}) {
        if (!grid) continue;
        grid->calendar = this;
        grid->otherEntryImg = otherMonthImg;
        grid->currentEntryImg = currentMonthImg;
        grid->actualEntryImg = actualMonthImg;
        grid->fontActiveColor = fontActiveColor;
        grid->fontDeactiveColor = fontDeactiveColor;
    }
    for (DatePickerLayout* grid : {dayPanel.Get(), monthPanel.Get(), yearPanel.Get()})
        if (grid) grid->setSpacing(horizSpacing, vertSpacing, spacingColor);
}

void Calendar::SubmitSetButton() {
    if (SetButton) SetButton->Click();
}

namespace {

using platform::GameObject;

GameObject* View(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 offset) {
    GameObject* object = GameObject::CreateUI(name, parent);
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

platform::Button* TapTarget(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 offset) {
    GameObject* object = View(name, parent, size, offset);
    auto* image = object->AddComponent<platform::Image>();
    auto* tap = object->AddComponent<platform::Button>();
    tap->SetTargetGraphic(image);
    GameObject* label = View("Text", object, size, {0, 0});
    static_cast<platform::RectTransform*>(label->transform())->StretchToParent();
    label->AddComponent<platform::Text>();
    return tap;
}

template <class Grid>
Grid* MakeGrid(const std::string& name, GameObject* parent, int columns, int rows, glm::vec2 size, glm::vec2 offset,
               GameObject* cell) {
    GameObject* object = View(name, parent, size, offset);
    object->AddComponent<platform::Image>();
    object->AddComponent<platform::CanvasGroup>();
    auto* grid = object->AddComponent<Grid>();
    grid->columns = columns;
    grid->rows = rows;
    grid->button = cell;
    return grid;
}

std::shared_ptr<platform::Picture> Sprite(const std::string& name) {
    auto picture = std::make_shared<platform::Picture>();
    picture->Name = name;
    return picture;
}

} // namespace

Calendar* Calendar::Create(GameObject* parent, const std::string& name) {
    GameObject* root = View(name, parent, {980, 1180}, {0, 0});
    auto* calendar = root->AddComponent<Calendar>();
    calendar->completePanel = root->AddComponent<PickerTweens>();

    // The cell template stays hidden; the grids copy it.
    platform::Button* cell = TapTarget("Cell", root, {100, 100}, {0, 0});
    cell->gameObject()->SetActive(false);

    platform::Button* title = TapTarget("NavPanel", root, {700, 100}, {0, 520});
    calendar->NavPanelInfoText = title->label();
    platform::Ref<Calendar> self = calendar;
    title->onClick.AddListener([self] {
        if (self) self->ZoomIn();
    });
    platform::Button* previous = TapTarget("Previous", root, {120, 100}, {-420, 520});
    previous->onClick.AddListener([self] {
        if (self) self->previousButtonClicked();
    });
    platform::Button* next = TapTarget("Next", root, {120, 100}, {420, 520});
    next->onClick.AddListener([self] {
        if (self) self->nextButtonClicked();
    });

    GameObject* dateText = View("SelectedDate", root, {700, 80}, {0, 430});
    calendar->SelectedDateText = dateText->AddComponent<platform::Text>();

    calendar->weekdayPanel = MakeGrid<WeekDayLayout>("WeekDays", root, 7, 1, {980, 80}, {0, 350}, cell->gameObject());
    // Later siblings lie on top: days, then months, then years.
    GameObject* grids = View("Grids", root, {980, 720}, {0, -50});
    calendar->dayPanel = MakeGrid<DayPickerLayout>("Days", grids, 7, 6, {980, 720}, {0, 0}, cell->gameObject());
    auto* months = MakeGrid<MonthPickerLayout>("Months", grids, 3, 4, {980, 720}, {0, 0}, cell->gameObject());
    calendar->monthPanel = months;
    calendar->month = months->gameObject()->AddComponent<PickerTweens>();
    auto* years = MakeGrid<YearPickerLayout>("Years", grids, 4, 5, {980, 720}, {0, 0}, cell->gameObject());
    calendar->yearPanel = years;
    calendar->year = years->gameObject()->AddComponent<PickerTweens>();
    calendar->day = calendar->dayPanel->gameObject()->AddComponent<PickerTweens>();

    calendar->SetButton = TapTarget("Set", root, {440, 110}, {-240, -520});
    calendar->CloseButton = TapTarget("Close", root, {440, 110}, {240, -520});

    calendar->actualMonthImg = Sprite("actualMonth");
    calendar->otherMonthImg = Sprite("otherMonth");
    calendar->currentMonthImg = Sprite("currentMonth");
    return calendar;
}
