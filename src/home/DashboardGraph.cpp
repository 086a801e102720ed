/*
 * Turns the days of a graph answer into points, axis sizes and labels, and does the calendar sums
 * for paging. Prepare first trims the caller's list, then builds the plan in one of two forms: a
 * curve through two or more days, or a made-up short curve for a single one. The functions keep no
 * state; today and the page are passed in.
 */
#include "home/DashboardGraph.h"

#include "platform/locale/Localization.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono;

const std::array<std::string, 7>& DashboardGraph::DayNames() {
    static const std::array<std::string, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    return names;
}

int DashboardGraph::DayIndex(const std::string& name) {
    const auto& names = DayNames();
    auto found = std::find(names.begin(), names.end(), name);
    // Shifted by one to leave 0 for an unknown name: "Tuesday" is at index 2 and gives 3.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

DashboardGraph::Plan DashboardGraph::Prepare(std::vector<DashboardDay>& days, DashboardTabs tab,
                                             year_month_day today, const std::array<std::string, 7>& weekLabels) {
    const bool weekly = tab == DashboardTabs::Weekly;
    const sys_days last{today};
    std::erase_if(days, [&](const DashboardDay& day) {
        // std::chrono is spelled out because the parameter days hides the type of that name here.
        if (floor<std::chrono::days>(day.Date) > last) return true;
        return weekly && DayIndex(day.Name) == 0;
    });

    Plan plan;
    if (days.empty()) return plan;
    // Read before the leading day is dropped, so a single day can still start from the value of
    // the day before it.
    const int startValue = days.front().Points;
    if (weekly) {
        if (days.front().Name == "Saturday") days.erase(days.begin());
    } else if (days.size() >= 2) {
        // A month's answer may lead with the last day of the month before.
        if (year_month_day{floor<std::chrono::days>(days[1].Date)}.day() == std::chrono::day{1}) days.erase(days.begin());
    }
    // Dropping the leading day may have left nothing, as when a week's answer holds just a
    // Saturday.
    if (days.empty()) return plan;

    auto xOf = [&](const DashboardDay& day) -> double {
        if (weekly) return DayIndex(day.Name);
        return static_cast<unsigned>(year_month_day{floor<std::chrono::days>(day.Date)}.day());
    };
    const int n = static_cast<int>(days.size());
    plan.Empty = false;
    plan.DayCount = n;
    if (n >= 2) {
        double lastX = 1.0;
        for (const DashboardDay& day : days) {
            plan.Points.push_back({xOf(day), static_cast<double>(day.Points)});
            lastX = std::max(lastX, plan.Points.back().x);
        }
        // One step a day from 1. A day missing from the answer (a dropped name, an unreadable date)
        // must not push the last point out of the view.
        plan.HorizontalSize = std::max(n - 1.0, lastX - 1.0);
        // Sunday, Tuesday and Thursday have x 1, 3 and 5: three days alone would give a width of
        // 2, the last x makes it 4, with one division a day.
        plan.HorizontalDivisions = static_cast<int>(plan.HorizontalSize);
    } else {
        plan.HorizontalSize = 1.0;
        plan.HorizontalDivisions = 2;
        // One point makes no curve, so the day sits in the middle at 1.5 and the line falls to 0
        // at 2. A dropped Saturday of 20 before a Sunday of 35 gives 20, 35, 0.
        plan.Points = {{1.0, static_cast<double>(startValue)}, {1.5, static_cast<double>(days.front().Points)}, {2.0, 0.0}};
    }

    if (weekly) {
        if (n >= 2) {
            for (int x = 1; x <= 7; ++x) plan.Labels[x] = weekLabels[x - 1];
        } else {
            plan.Labels[1.0] = "";
            plan.Labels[2.0] = "";
            // A single day reads as the week's first, whichever day it is.
            plan.Labels[1.5] = weekLabels[0];
        }
        return plan;
    }
    if (n == 1) {
        plan.Labels[1.0] = "";
        plan.Labels[2.0] = "";
        plan.Labels[1.5] = std::to_string(static_cast<int>(xOf(days.front())));
    } else if (n >= 16 && n % 2 == 0) {
        // Long months blank every second number to make room. Here the odd ones go: with 30 days
        // 2, 4 up to 30 remain. In the odd case below the even ones go, so 31 days keep 1, 3 up to
        // 31. Up to 15 days keep all their numbers.
        for (int x = 1; x <= n + 1; x += 2) plan.Labels[x] = "";
    } else if (n >= 17) {
        for (int x = 2; x <= n - 1; x += 2) plan.Labels[x] = "";
    }
    return plan;
}

double DashboardGraph::VerticalTop(double size, double origin) {
    double top = 1.1 * size;
    if (origin > 0.0) top += origin;
    top = std::nearbyint(top);
    // A size of 43 at origin 0 gives 47.3, then 47, then 50. A multiple of 5 lets the chart's 5
    // divisions fall on whole numbers.
    return std::ceil(top / 5.0) * 5.0;
}

year_month_day DashboardGraph::WeekStart(year_month_day today, int page) {
    const sys_days moved = sys_days{today} + std::chrono::days{7 * page};
    const weekday day{moved};
    // Weekday subtraction gives 0 to 6 days, so a Sunday stays put. On Wednesday the 15th, page -1
    // moves to the 8th and then back 3 days to Sunday the 5th.
    return year_month_day{moved - (day - Sunday)};
}

year_month_day DashboardGraph::AddMonths(year_month_day today, int months) {
    // Adding months keeps the day number even where the month lacks it: 31 March less one month is
    // 31 February, which is not ok and becomes the last of February.
    const year_month_day moved = today + std::chrono::months{months};
    if (moved.ok()) return moved;
    return year_month_day{moved.year() / moved.month() / last};
}

std::string DashboardGraph::ShownDate(year_month_day day) {
    return platform::Localization::ShortDate(static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                                             static_cast<unsigned>(day.day()));
}

std::string DashboardGraph::ShortDate(year_month_day day) {
    return std::to_string(static_cast<unsigned>(day.month())) + "/" + std::to_string(static_cast<unsigned>(day.day())) +
           "/" + std::to_string(static_cast<int>(day.year()));
}
