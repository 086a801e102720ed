#pragma once
#include "home/model/HistoryItem.h"
#include "platform/ui/ListCellView.h"

#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform

// One row of the dashboard's history: the day, its points, friend points and minutes.
class HistoryItemView : public platform::ListCellView {
public:
    inline static const std::string DateName = "Date";
    inline static const std::string PointsName = "Points";
    inline static const std::string FriendPointsName = "FriendPoints";
    inline static const std::string MinutesName = "Minutes";

    // The row template, hidden, under parent.
    static HistoryItemView* Build(const std::string& name, platform::GameObject* parent);

    void Set(const HistoryItem& item);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<HistoryItemView>(*this); }

private:
    // Looked up by name: a recycled copy holds its own labels.
    platform::Text* Label(const std::string& name) const;
};
