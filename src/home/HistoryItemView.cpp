/*
 * Builds the hidden row template and fills a row's labels from one history item. Labels are found
 * by child name on each call, which lets the same code serve the template and its clones.
 */
#include "home/HistoryItemView.h"

#include "home/DashboardGraph.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/screens/ViewBuilder.h"

#include <chrono>

HistoryItemView* HistoryItemView::Build(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* row = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(row->transform())) rect->SetSizeDelta({1000.0f, 50.0f});
    for (const std::string* label : {&DateName, &PointsName, &FriendPointsName, &MinutesName})
        ViewBuilder::Label(*label, row);
    auto* view = row->AddComponent<HistoryItemView>();
    // The row's name doubles as its cell identifier.
    view->SetCellIdentifier(name);
    // The template itself stays hidden; HistoryController activates the cells it gets from the
    // list.
    row->SetActive(false);
    return view;
}

platform::Text* HistoryItemView::Label(const std::string& name) const {
    auto* child = gameObject()->FindChild(name);
    return child ? child->GetComponent<platform::Text>() : nullptr;
}

void HistoryItemView::Set(const HistoryItem& item) {
    // Cuts the time of day off before the calendar conversion: 14:30 on a day becomes that day's
    // midnight, which year_month_day can take.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(item.Date)};
    if (auto* label = Label(DateName)) label->SetText(DashboardGraph::ShownDate(day));
    if (auto* label = Label(PointsName)) label->SetText(std::to_string(item.Points));
    if (auto* label = Label(FriendPointsName)) label->SetText(std::to_string(item.FriendPoints));
    if (auto* label = Label(MinutesName)) label->SetText(std::to_string(item.Offset));
}
