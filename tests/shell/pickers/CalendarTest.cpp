/*
 * Drives the whole date picker: a year, a month and a day grid that zoom into one another, a
 * navigation bar that pages the grid in front, and a set button. Open() creates a control and runs
 * frames until its cells exist; the tests then tap cells, page or zoom, and read back the selected
 * date, the active grid and the cell texts. Most results depend on today, so SetUp fixes the clock
 * before any control is made. Zoom animation is off except in the last test, which makes the grids
 * switch at once.
 */
#include "platform/base/Clock.h"
#include "platform/base/Content.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "shell/pickers/Calendar.h"
#include "shell/pickers/CalendarMath.h"
#include "shell/pickers/DayPickerLayout.h"
#include "shell/pickers/MonthPickerLayout.h"
#include "shell/pickers/PickerCell.h"
#include "shell/pickers/PickerTweens.h"
#include "shell/pickers/YearPickerLayout.h"
#include "support/UiFixture.h"

#include <chrono>

using platform::Button;

namespace {

CalendarDate D(int year, int month, int day) { return {year, month, day, 0}; }

} // namespace

// The picker on a fixed local clock: today is 10 March 2025, a Monday.
class CalendarPicker : public platform::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        using namespace std::chrono;
        platform::Content::SetRoot({}); // the shipped content
        // With no offset from UTC, 15:00 on the 10th is the same day locally, whatever the time
        // zone of the machine.
        platform::Clock::SetUtcOffset(minutes(0));
        platform::Clock::SetFixed(sys_days{year{2025} / March / 10} + hours(15));
    }

    // The control, started (its cells made) on the given grid.
    Calendar* Open(CalendarDate selected, bool disablePrevious = false, bool onDays = false) {
        Calendar* calendar = Calendar::Create(canvas);
        // Tag and flags are set before the first Step, because the control chooses its starting
        // grid when it starts. The date is written only after that, and the further steps let the
        // control show it.
        calendar->zoomAnimation = false;
        if (onDays) calendar->gameObject()->SetTag(Calendar::DaysTag);
        calendar->DisablePreviousDates = disablePrevious;
        Step();
        calendar->SetSelectedDate(selected);
        Step();
        Step();
        return calendar;
    }

    // at() throws on an index outside the grid, so a grid that was not filled ends the test
    // instead of reading past the cells.
    static Button* CellOf(DatePickerLayout* grid, int index) { return grid->CalendarCells.at(index).Get(); }
    static std::string TextOf(DatePickerLayout* grid, int index) { return CellOf(grid, index)->label()->text(); }
    static bool Tappable(DatePickerLayout* grid, int index) { return CellOf(grid, index)->interactable(); }
    // Calls the cell's handler directly and passes by the interactable state, so it also reaches
    // cells that a real tap could not, such as the days of a neighbouring month.
    static void PickCell(DatePickerLayout* grid, int index) {
        CellOf(grid, index)->GetComponent<PickerCell>()->cellClicked();
    }
    // The highlight is recognised by its sprite. currentMonthImg marks the selected cell in the
    // day and year grids too, despite its name.
    static bool ShowsCurrent(Calendar* calendar, DatePickerLayout* grid, int index) {
        return CellOf(grid, index)->GetComponent<platform::Image>()->sprite() == calendar->currentMonthImg;
    }
};

TEST_F(CalendarPicker, StartsOnTheYearGridAndATaggedControlOnTheDayGrid) {
    Calendar* plain = Open(D(2025, 3, 10));
    EXPECT_EQ(plain->activePanel, Calendar::ActivePanel::year);
    EXPECT_EQ(plain->NavPanelInfoText->text(), "2020 - 2039");
    EXPECT_EQ(plain->SelectedDateText->text(), "3/10/2025");

    Calendar* days = Open(D(2025, 3, 10), false, true);
    EXPECT_EQ(days->activePanel, Calendar::ActivePanel::day);
    EXPECT_EQ(days->NavPanelInfoText->text(), "March 2025");
    // A grid that is not small has been zoomed out of the way, so both grids above the days must
    // already be so.
    EXPECT_FALSE(days->year->isSmall);
    EXPECT_FALSE(days->month->isSmall);
}

TEST_F(CalendarPicker, DayGridShowsTheMonthFromItsLeadingSundayWithNeighboursInactive) {
    Calendar* calendar = Open(D(2025, 3, 10), false, true);
    DatePickerLayout* days = calendar->dayPanel.Get();
    // Six weeks of seven days, enough for a month of 31 days whose 1st falls on a Saturday.
    ASSERT_EQ(days->CalendarCells.size(), 42u);
    EXPECT_EQ(TextOf(days, 0), "23"); // Sunday 23 February
    EXPECT_FALSE(Tappable(days, 5));
    EXPECT_EQ(TextOf(days, 6), "1");
    EXPECT_TRUE(Tappable(days, 6));
    EXPECT_EQ(TextOf(days, 37), "1"); // 1 April
    EXPECT_FALSE(Tappable(days, 37));
    // The 1st is in cell 6, so the 10th is nine cells on, in cell 15.
    EXPECT_TRUE(ShowsCurrent(calendar, days, 15)); // the 10th
    EXPECT_EQ(TextOf(calendar->weekdayPanel.Get(), 0), "SUN");
}

TEST_F(CalendarPicker, PreviousDatesAreRefusedCellByCell) {
    Calendar* calendar = Open(D(2025, 3, 20), true, true);
    DatePickerLayout* days = calendar->dayPanel.Get();
    // March's 1st is in cell 6, hence 5 + day. Today, the 10th, can still be picked.
    for (int day = 1; day <= 31; ++day) EXPECT_EQ(Tappable(days, 5 + day), day >= 10) << "March " << day;

    // The grids on their own, for months the selection never rests on.
    days->setupCells(D(2025, 2, 14), true);
    for (int i = 0; i < 42; ++i) EXPECT_FALSE(Tappable(days, i)) << "February cell " << i;
    days->setupCells(D(2025, 4, 14), true);
    // 1 April 2025 is a Tuesday in cell 2, hence 1 + day.
    for (int day = 1; day <= 30; ++day) EXPECT_TRUE(Tappable(days, 1 + day)) << "April " << day;

    DatePickerLayout* months = calendar->monthPanel.Get();
    months->setupCells(D(2025, 6, 1), true);
    // March stays open although part of it has passed, since it still holds days that can be
    // picked.
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(Tappable(months, month - 1), month >= 3) << month;
    months->setupCells(D(2024, 6, 1), true);
    EXPECT_FALSE(Tappable(months, 11));
    EXPECT_EQ(TextOf(months, 0), "Jan");

    DatePickerLayout* years = calendar->yearPanel.Get();
    years->setupCells(D(2025, 6, 1), true);
    // The page for 2025 starts at 2020, so cell 4 is 2024 and cell 5 is 2025, the current year.
    EXPECT_FALSE(Tappable(years, 4)); // 2024
    EXPECT_TRUE(Tappable(years, 5));  // 2025
}

TEST_F(CalendarPicker, WithPreviousDatesRefusedAnEarlierSelectionBecomesToday) {
    Calendar* calendar = Open(D(2020, 1, 5), true, true);
    EXPECT_EQ(calendar->SelectedDate(), D(2025, 3, 10)) << "written";
    EXPECT_EQ(calendar->NavPanelInfoText->text(), "March 2025");

    // One page back would be 10 February, which is before today, so the selection stays on today.
    calendar->previousButtonClicked();
    EXPECT_EQ(calendar->SelectedDate(), D(2025, 3, 10)) << "paged back";
    EXPECT_EQ(calendar->SelectedDateText->text(), "3/10/2025");

    // The year tap: from January 2026, tapping 2025 would give January 2025.
    calendar->ZoomIn();
    // Two steps are needed to get from the day grid through the month grid to the year grid.
    calendar->ZoomIn();
    calendar->SetSelectedDate(D(2026, 1, 1));
    ASSERT_EQ(calendar->activePanel, Calendar::ActivePanel::year);
    PickCell(calendar->yearPanel.Get(), 5);
    EXPECT_EQ(calendar->SelectedDate(), D(2025, 3, 10)) << "year tap";
    EXPECT_EQ(calendar->monthPanel->CalendarCells.size(), 12u);

    // The rule set after the date was written: the set button's handler still reads today.
    calendar->DisablePreviousDates = false;
    // With the rule off, the past date is accepted as written. Turning the rule on afterwards does
    // not write a date, so the correction has to show when the date is read.
    calendar->SetSelectedDate(D(2021, 6, 1));
    calendar->DisablePreviousDates = true;
    CalendarDate read;
    calendar->SetButton->onClick.AddListener([&] { read = calendar->SelectedDate(); });
    calendar->SetButton->Click();
    EXPECT_EQ(read, D(2025, 3, 10));
}

TEST_F(CalendarPicker, TappingATrailingDaySelectsItInTheNextMonthAndPressesSet) {
    Calendar* calendar = Open(D(2025, 3, 10), false, true);
    int sets = 0;
    CalendarDate chosen;
    // The date is read inside the handler, which shows that the new selection is in place before
    // the set button fires.
    calendar->SetButton->onClick.AddListener([&] {
        ++sets;
        chosen = calendar->SelectedDate();
    });
    // In March's grid cell 37 is 1 April, so cell 38 is 2 April. The cell is inactive, so its
    // handler is called directly.
    PickCell(calendar->dayPanel.Get(), 38);
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(chosen, D(2025, 4, 2));
    // Picking a day is the last step of the zoom, so the control stays on the day grid and moves
    // it to April.
    EXPECT_EQ(calendar->activePanel, Calendar::ActivePanel::day);
    EXPECT_EQ(calendar->NavPanelInfoText->text(), "April 2025");

    // A real tap on an in-month cell goes the same way.
    Step();
    platform::Input::TapObject(CellOf(calendar->dayPanel.Get(), 10)->gameObject()); // 2 April is cell 3; cell 10 is the 9th
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(chosen, D(2025, 4, 9));
}

TEST_F(CalendarPicker, PagingStopsAtMinYear) {
    Calendar* calendar = Open(D(1900, 2, 15), false, true);
    // The limit is set once the control is open and applies from the next page move.
    calendar->MinYear = 1900;
    calendar->previousButtonClicked();
    EXPECT_EQ(calendar->SelectedDate(), D(1900, 1, 15));
    calendar->previousButtonClicked();
    EXPECT_EQ(calendar->SelectedDate(), D(1900, 1, 15)) << "December 1899 is refused";

    calendar->ZoomIn();
    ASSERT_EQ(calendar->activePanel, Calendar::ActivePanel::month);
    // On the month grid a page is a whole year. Going back would give 1899, so the year stays at
    // 1900, while going forward gives 1901 with month and day kept.
    calendar->previousButtonClicked();
    EXPECT_EQ(calendar->SelectedDate().Year, 1900);
    calendar->nextButtonClicked();
    EXPECT_EQ(calendar->SelectedDate(), D(1901, 1, 15));
    EXPECT_EQ(calendar->NavPanelInfoText->text(), "1901");
}

TEST_F(CalendarPicker, YearPagesHoldTwentyYearsAndPageOnByWholePages) {
    Calendar* calendar = Open(D(2019, 7, 4));
    DatePickerLayout* years = calendar->yearPanel.Get();
    // 2019 is the last year of the page that starts at 2000, so it stands in cell 19.
    EXPECT_EQ(TextOf(years, 19), "2019");
    EXPECT_TRUE(ShowsCurrent(calendar, years, 19));
    calendar->nextButtonClicked();
    EXPECT_EQ(TextOf(years, 0), "2020");
    // Paging moves the selection by twenty years, 2019 to 2039, which keeps it in the same cell of
    // the new page.
    EXPECT_EQ(calendar->SelectedDate(), D(2039, 7, 4));
    EXPECT_EQ(calendar->NavPanelInfoText->text(), "2020 - 2039");
}

TEST_F(CalendarPicker, PickingYearAndMonthKeepsTheDayInsideTheMonth) {
    Calendar* calendar = Open(D(2024, 2, 29));
    PickCell(calendar->yearPanel.Get(), 5); // 2025
    // 2025 has no 29 February, so the day becomes the 28th; the tap also moves on to the month
    // grid.
    EXPECT_EQ(calendar->SelectedDate(), D(2025, 2, 28));
    EXPECT_EQ(calendar->activePanel, Calendar::ActivePanel::month);

    calendar->SetSelectedDate(D(2024, 1, 31));
    // Cells count from 0, so cell 1 is February. 31 January becomes 29 February, as 2024 is a leap
    // year.
    PickCell(calendar->monthPanel.Get(), 1);
    EXPECT_EQ(calendar->SelectedDate(), D(2024, 2, 29));
    EXPECT_EQ(calendar->activePanel, Calendar::ActivePanel::day);
}

TEST_F(CalendarPicker, ADateWithATimeOfDayMatchesNoDayCellUntilPaged) {
    Calendar* calendar = Open({2025, 3, 10, 15 * 3600}, false, true);
    DatePickerLayout* days = calendar->dayPanel.Get();
    // The cells stand for dates with a time of 0, and the comparison includes the time, so 15:00
    // on the 10th equals none of them.
    for (int i = 0; i < 42; ++i) EXPECT_FALSE(ShowsCurrent(calendar, days, i)) << i;
    // One page forward and one back return to 10 March, but the moves have dropped the time, so
    // the cell matches again.
    calendar->nextButtonClicked();
    calendar->previousButtonClicked();
    EXPECT_TRUE(ShowsCurrent(calendar, days, 15));
}

TEST_F(CalendarPicker, ZoomingOutUncoversTheGridBelowOverOneSecond) {
    Calendar* calendar = Open(D(2025, 3, 10));
    // Turned on after Open, so that the opening itself takes no animation time.
    calendar->zoomAnimation = true;
    PickerTweens* years = calendar->year.Get();
    calendar->ZoomOut();
    EXPECT_TRUE(years->isRunning);
    // The active grid changes when the call is made, not when the animation ends: two calls lead
    // from years to days while the year grid is still growing.
    calendar->ZoomOut(); // the month grid's own zoom starts; the step is taken either way
    EXPECT_EQ(calendar->activePanel, Calendar::ActivePanel::day);
    // Half a second in, the zoom must be under way but not done; another 0.6 seconds takes it past
    // the full second.
    RunSeconds(0.5f);
    EXPECT_GT(years->transform()->localScale().x, 1.5f);
    EXPECT_TRUE(years->isRunning);
    RunSeconds(0.6f);
    EXPECT_FALSE(years->isRunning);
    EXPECT_FALSE(years->isSmall);
    EXPECT_NEAR(years->transform()->localScale().x, 4.0f, 1e-4f);
    auto* group = years->GetComponent<platform::CanvasGroup>();
    // The enlarged grid is invisible but still lies over the others, so it must stop taking taps
    // meant for the grid below.
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_EQ(group->alpha(), 0.0f);

    // A second zoom of a grid already out does nothing.
    years->ZoomOut(true);
    EXPECT_FALSE(years->isRunning);
    // The first call brings the month grid back and the second the year grid; 1.1 seconds is
    // enough because neither waits for the other.
    calendar->ZoomIn();
    calendar->ZoomIn();
    RunSeconds(1.1f);
    EXPECT_TRUE(years->isSmall);
    EXPECT_TRUE(group->blocksRaycasts());
}
