/*
 * Plays back scripted log-ins and graph answers, each delivered through the guard's Post. A
 * log-in's outcome and a graph answer are fixed at the call, while the initialization flag is read
 * only when the posted call runs.
 */
#include "platform/services/HeadlessFacebookSignIn.h"

#include <nlohmann/json.hpp>

namespace platform {

void HeadlessFacebookSignIn::Initialize(std::function<void()> done) {
    _guard.Post([this, done = std::move(done)] {
        // A SetInitializes made before this runs still counts; done is called even if the flag
        // ends up false.
        _initialized = _initializes;
        if (done) done();
    });
}

void HeadlessFacebookSignIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                      std::function<void(const FacebookLoginResult&)> done) {
    _permissions = permissions;
    // Copied, so a ScriptLogin made before the answer arrives does not change this log-in.
    const auto outcome = _outcome;
    _guard.Post([this, outcome, done = std::move(done)] {
        FacebookLoginResult result;
        switch (outcome) {
        case LoginOutcome::Success: result.LoggedIn = true; break;
        case LoginOutcome::Cancelled: result.Cancelled = true; break;
        case LoginOutcome::NotCompleted: break;
        case LoginOutcome::Error: result.Error = "login failed"; break;
        }
        // Set before done, so the callback already sees the new IsLoggedIn and CurrentAccessToken.
        _loggedIn = result.LoggedIn;
        if (done) done(result);
    });
}

void HeadlessFacebookSignIn::GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> done) {
    _queries.push_back(query);
    FacebookGraphResult result;
    // The query text does not shape the answer: a set error wins, otherwise the whole profile is
    // returned.
    if (_graphError) result.Error = *_graphError;
    else result.RawResult = _profileJson;
    _guard.Post([result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

void HeadlessFacebookSignIn::LogOut() {
    ++_logOuts;
    _loggedIn = false;
}

void HeadlessFacebookSignIn::ScriptLogin(LoginOutcome outcome, FacebookAccessToken token) {
    _outcome = outcome;
    _token = std::move(token);
}

void HeadlessFacebookSignIn::SetProfile(const std::string& firstName, const std::string& lastName,
                                        const std::string& email) {
    // The id is taken from the token now ("1000" by default), so after scripting another user's
    // token the profile must be set again.
    _profileJson = nlohmann::json{{"first_name", firstName}, {"last_name", lastName}, {"email", email},
                                  {"id", _token.UserId}}
                       .dump();
}

} // namespace platform
