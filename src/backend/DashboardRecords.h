#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Body of "api/dashboard/weekly" and "api/dashboard/monthly": the day that selects the period ("M/d/yyyy").
struct DashboardWeeklySend {
    std::string date;
};
JSON_RECORD(DashboardWeeklySend, date)

// Body of "api/dashboard/history".
struct DashboardHistory {
    int offset = 0;
    int limit = 0;
};
JSON_RECORD(DashboardHistory, offset, limit)
