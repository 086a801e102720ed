#pragma once
#include "platform/services/IAddressBook.h"
#include "platform/base/LifetimeGuard.h"

#include <utility>

namespace platform {

class HeadlessAddressBook : public IAddressBook {
public:
    void LoadContacts(std::function<void(const std::vector<AddressBookContact>&)> done,
                      std::function<void(const std::string&)> failed) override {
        ++_loads;
        if (_held) {
            _waiting.emplace_back(std::move(done), std::move(failed));
            return;
        }
        _guard.Post([contacts = _contacts, failure = _failure, done = std::move(done), failed = std::move(failed)] {
            Answer(contacts, failure, done, failed);
        });
    }

    void SetContacts(std::vector<AddressBookContact> contacts) { _contacts = std::move(contacts); }
    // A reason makes every later load fail with it; nothing lets loads succeed again.
    void SetFailure(std::optional<std::string> reason) { _failure = std::move(reason); }
    int Loads() const { return _loads; }

    // While held, loads wait (the user has not yet answered the access question) until
    // AnswerHeld answers them, in order, with the contacts or failure set by then.
    void SetHeld(bool held) { _held = held; }
    int Waiting() const { return static_cast<int>(_waiting.size()); }
    void AnswerHeld() {
        auto waiting = std::move(_waiting);
        _waiting.clear();
        for (auto& [done, failed] : waiting) Answer(_contacts, _failure, done, failed);
    }

private:
    using Done = std::function<void(const std::vector<AddressBookContact>&)>;
    using Failed = std::function<void(const std::string&)>;

    static void Answer(const std::vector<AddressBookContact>& contacts, const std::optional<std::string>& failure,
                       const Done& done, const Failed& failed) {
        if (failure) {
            if (failed) failed(*failure);
        } else if (done) {
            done(contacts);
        }
    }

    std::vector<AddressBookContact> _contacts;
    std::optional<std::string> _failure;
    int _loads = 0;
    bool _held = false;
    std::vector<std::pair<Done, Failed>> _waiting;
    LifetimeGuard _guard;
};

} // namespace platform
