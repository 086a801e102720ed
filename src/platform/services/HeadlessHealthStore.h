#pragma once
#include "platform/services/IHealthStore.h"
#include "platform/base/LifetimeGuard.h"

#include <optional>

namespace platform {

// Answers a request with the scripted answer, or keeps it pending until Answer is called.
class HeadlessHealthStore : public IHealthStore {
public:
    bool IsAvailable() const override { return _available; }
    void RequestAuthorization(const std::vector<std::string>& dataTypes, std::function<void(bool)> done) override;

    void SetAvailable(bool available) { _available = available; }
    // nullopt: requests stay pending.
    void ScriptAnswer(std::optional<bool> granted) { _answer = granted; }
    // Answers every pending request.
    void Answer(bool granted);
    int Requests() const { return _requests; }
    const std::vector<std::string>& RequestedTypes() const { return _types; }
    bool HasPending() const { return !_pending.empty(); }

private:
    bool _available = true;
    std::optional<bool> _answer = true;
    int _requests = 0;
    std::vector<std::string> _types;
    std::vector<std::function<void(bool)>> _pending;
    LifetimeGuard _guard;
};

} // namespace platform
