#pragma once
#include "platform/ui/ListCellView.h"

// The common base of the list's simple cells.
class ContactView : public platform::ListCellView {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ContactView>(*this); }
};
