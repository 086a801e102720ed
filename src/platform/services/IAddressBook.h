#pragma once
#include "platform/media/Picture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AddressBookContact {
    std::string Name;
    std::vector<std::string> Emails;
    std::vector<std::string> Phones;
    std::optional<Picture> Photo;
};

// The device address book. The answer arrives on the main thread.
class IAddressBook {
public:
    virtual ~IAddressBook() = default;
    virtual void LoadContacts(std::function<void(const std::vector<AddressBookContact>&)> done,
                              std::function<void(const std::string& reason)> failed) = 0;
};

} // namespace platform
