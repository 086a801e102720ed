#pragma once
#include "platform/services/IAddressBook.h"
#include "platform/base/LifetimeGuard.h"

namespace platform {

class HeadlessAddressBook : public IAddressBook {
public:
    void LoadContacts(std::function<void(const std::vector<AddressBookContact>&)> done,
                      std::function<void(const std::string&)> failed) override {
        ++_loads;
        _guard.Post([contacts = _contacts, failure = _failure, done = std::move(done), failed = std::move(failed)] {
            if (failure) {
                if (failed) failed(*failure);
            } else if (done) {
                done(contacts);
            }
        });
    }

    void SetContacts(std::vector<AddressBookContact> contacts) { _contacts = std::move(contacts); }
    // A reason makes every later load fail with it; nothing lets loads succeed again.
    void SetFailure(std::optional<std::string> reason) { _failure = std::move(reason); }
    int Loads() const { return _loads; }

private:
    std::vector<AddressBookContact> _contacts;
    std::optional<std::string> _failure;
    int _loads = 0;
    LifetimeGuard _guard;
};

} // namespace platform
