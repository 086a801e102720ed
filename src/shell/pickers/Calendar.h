#pragma once
#include "platform/ui/Button.h"
#include "platform/runtime/Component.h"
#include "platform/media/Picture.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "shell/pickers/CalendarDate.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

class DatePickerLayout;
class PickerTweens;

// The date picker: stacked year, month and day grids (years on top) with a weekday header,
// paging buttons and a zoom between the grids. The owner sets DisablePreviousDates, then
// SelectedDate, binds SetButton and CloseButton and reads SelectedDate when SetButton is pressed.
class Calendar : public platform::Component {
public:
    enum class ActivePanel { year = 0, month = 1, day = 2 };

    // A control on an object with this tag opens on the day grid.
    inline static const std::string DaysTag = "Days";
    static constexpr int DefaultMinYear = 1900;

    // Builds the control's views under parent: nothing is set in a scene file here.
    static Calendar* Create(platform::GameObject* parent = nullptr, const std::string& name = "Calendar");

    void Start() override;

    // With DisablePreviousDates a date before today reads, and refreshes, as today.
    CalendarDate SelectedDate();
    // Stores the date and refreshes all four grids, the title and the date text.
    void SetSelectedDate(const CalendarDate& date);

    void ZoomOut();
    void ZoomIn();
    void previousButtonClicked() { changeDate(-1); }
    void nextButtonClicked() { changeDate(1); }
    void changeDate(int direction);

    void setupCells(bool disablePreviousDates);
    void setNavPanel();
    void setSelectedDateText();
    void setFont();
    void setTheme();

    // For the grids: a picked date without the refresh, and the set button's submit.
    void PickDate(const CalendarDate& date) { selectedDate = date.DateOnly(); }
    void SubmitSetButton();

    platform::Ref<platform::Button> SetButton;
    platform::Ref<platform::Button> CloseButton;
    platform::Ref<DatePickerLayout> dayPanel;
    platform::Ref<DatePickerLayout> monthPanel;
    platform::Ref<DatePickerLayout> yearPanel;
    platform::Ref<DatePickerLayout> weekdayPanel;
    platform::Ref<PickerTweens> year;
    platform::Ref<PickerTweens> month;
    platform::Ref<PickerTweens> day;
    platform::Ref<PickerTweens> completePanel;
    platform::Ref<platform::Text> NavPanelInfoText;
    platform::Ref<platform::Text> SelectedDateText;
    std::string calendarFont;
    std::shared_ptr<platform::Picture> actualMonthImg;
    std::shared_ptr<platform::Picture> otherMonthImg;
    std::shared_ptr<platform::Picture> currentMonthImg;
    glm::vec4 fontActiveColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 fontDeactiveColor{0.68f, 0.67f, 0.67f, 1.0f};
    glm::vec4 spacingColor{1.0f, 1.0f, 1.0f, 1.0f};
    int horizSpacing = 0;
    int vertSpacing = 0;
    bool zoomAnimation = true;
    int MinYear = DefaultMinYear;
    bool DisablePreviousDates = false;
    ActivePanel activePanel = ActivePanel::year;

private:
    // Today for a date before today while DisablePreviousDates holds.
    void ApplyDateRule();
    DatePickerLayout* ActiveGrid() const;
    void Refresh();

    CalendarDate selectedDate = CalendarDate::Today();
};
