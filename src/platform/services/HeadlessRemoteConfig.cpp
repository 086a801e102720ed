/*
 * Answers remote-configuration requests from values held in memory, posting each callback through
 * _guard instead of calling it inline.
 */
#include "platform/services/HeadlessRemoteConfig.h"


namespace platform {

void HeadlessRemoteConfig::Initialize(std::function<void(bool)> done) {
    _guard.Post([done = std::move(done)] {
        if (done) done(true);
    });
}

void HeadlessRemoteConfig::SignInAnonymously(std::function<void(bool)> done) {
    ++_signIns;
    // The attempt is counted at once, but IsSignedIn turns true only when this posted call runs,
    // just before done.
    _guard.Post([this, done = std::move(done)] {
        _signedIn = true;
        if (done) done(true);
    });
}

void HeadlessRemoteConfig::Fetch(std::function<void(const RemoteConfigAnswer&)> completed) {
    ++_fetches;
    // The answer is built now, so a SetValue or SetOutcome made before the callback runs affects
    // only later fetches.
    RemoteConfigAnswer answer;
    switch (_outcome) {
    case Outcome::Server:
        answer.Succeeded = true;
        answer.Origin = RemoteConfigOrigin::Remote;
        answer.Values = _values;
        break;
    case Outcome::Cached:
        answer.Succeeded = true;
        answer.Origin = RemoteConfigOrigin::Cached;
        answer.Values = _values;
        break;
    // Values stays empty even if SetValue was used, so GetString and GetBool return the caller's
    // fallbacks.
    case Outcome::Default:
        answer.Succeeded = true;
        answer.Origin = RemoteConfigOrigin::Default;
        break;
    case Outcome::Failure:
        answer.Error = "remote configuration unavailable";
        break;
    }
    _guard.Post([answer = std::move(answer), completed = std::move(completed)] {
        if (completed) completed(answer);
    });
}

} // namespace platform
