#pragma once
#include "platform/runtime/Component.h"

#include <string>

namespace platform {

// A cell of a recycling list view; cells made from one template share its identifier and are reused.
class ListCellView : public Component {
public:
    const std::string& cellIdentifier() const { return _cellIdentifier; }
    void SetCellIdentifier(const std::string& identifier) { _cellIdentifier = identifier; }
    int dataIndex() const { return _dataIndex; }
    int cellIndex() const { return _cellIndex; }
    bool active() const { return _active; }

    // Asked to show its data again (RefreshActiveCellViews).
    virtual void RefreshCellView() {}

    ListCellView() = default;
    // A copy keeps the template's identifier; a cell type with fields of its own overrides Clone.
    ListCellView(const ListCellView& other) : Component(other), _cellIdentifier(other._cellIdentifier) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ListCellView>(*this); }

private:
    friend class RecyclingListView;
    std::string _cellIdentifier;
    int _dataIndex = -1;
    int _cellIndex = -1;
    bool _active = false;
};

} // namespace platform
