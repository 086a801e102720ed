#pragma once
#include "backend/DashboardData.h"
#include "home/model/DashboardTabs.h"

#include <glm/glm.hpp>

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

// How the dashboard turns a graph answer into what its chart draws: plain code, so every rule can
// be checked without a chart.
struct DashboardGraph {
    // What the chart is given for the category "Points".
    struct Plan {
        // No day was left to draw: the chart is cleared.
        bool Empty = true;
        // The days drawn.
        int DayCount = 0;
        // The first is the curve's initial point.
        std::vector<glm::dvec2> Points;
        double HorizontalSize = 1.0;
        int HorizontalDivisions = 2;
        // The axis labels by x value; an x without an entry shows its number.
        std::map<double, std::string> Labels;
    };

    // The weekday names the back end writes, Sunday first; their x on the weekly graph is 1 to 7.
    static const std::array<std::string, 7>& DayNames();
    // 1 (Sunday) to 7 (Saturday), 0 for a name the back end should not have sent.
    static int DayIndex(const std::string& name);

    // Drops the days after today (today's stays) and, on the weekly tab, the days whose name is
    // not a weekday name, then the leading day that belongs to the period before. weekLabels
    // are the axis labels Sunday first.
    static Plan Prepare(std::vector<DashboardDay>& days, DashboardTabs tab, std::chrono::year_month_day today,
                        const std::array<std::string, 7>& weekLabels);

    // The top of the vertical view for an automatic view of that size and origin: a tenth more,
    // rounded (halves to even), then up to a multiple of 5.
    static double VerticalTop(double size, double origin);

    // The day the weekly page starts on: the Sunday on or before today moved by the page's weeks.
    static std::chrono::year_month_day WeekStart(std::chrono::year_month_day today, int page);
    // today moved by whole months, the day kept where the month has it, else its last day.
    static std::chrono::year_month_day AddMonths(std::chrono::year_month_day today, int months);
    // "M/d/yyyy", how the back end reads a date, whatever the language.
    static std::string ShortDate(std::chrono::year_month_day day);
    // The day as the dashboard shows it: the current language's short date.
    static std::string ShownDate(std::chrono::year_month_day day);
};
