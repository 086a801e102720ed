#pragma once
#include "platform/media/Picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One row of the contact picker: a section header, the spacer, a recent challenge partner or an
// address-book contact. Header-only so the back-end client can build the recent partners.
struct ContactItem {
    bool IsHeader = false;
    bool IsFooter = false; // the spacer between the sections
    bool IsRecentFriend = false;
    std::string Header;
    std::string ContactName;
    std::vector<std::string> Emails;
    std::string EmailOrPhone; // what a challenge will use
    std::vector<std::string> PhoneNumbers;
    std::string Id; // a GUID made with the item
    std::shared_ptr<platform::Picture> Photo;
    std::string PhotoUrl;
    // Set by the cell currently showing the item.
    std::function<void(bool)> SelectionChanged;

    bool Selected() const { return _selected; }
    // Header and spacer rows are never selected; an unchanged value tells nobody.
    void SetSelected(bool selected) {
        if (selected == _selected || IsHeader || IsFooter) return;
        _selected = selected;
        if (SelectionChanged) SelectionChanged(selected);
    }

private:
    bool _selected = false;
};
