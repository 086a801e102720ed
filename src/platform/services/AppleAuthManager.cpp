/*
 * Passes sign-in requests on to the service held by Services and queues each answer it gives.
 * Update later runs the queue, so done is called from Update, not from the service's callback.
 */
#include "platform/services/AppleAuthManager.h"

#include "platform/services/Services.h"

namespace platform {

bool AppleAuthManager::IsSupported() const { return Services::AppleSignIn().IsSupported(); }

void AppleAuthManager::SignIn(bool requestEmail, bool requestFullName,
                              std::function<void(const AppleSignInResult&)> done) {
    // Held weakly, so an answer that arrives after the manager is gone is dropped.
    std::weak_ptr<std::vector<Answer>> answers = _answers;
    Services::AppleSignIn().SignIn(requestEmail, requestFullName,
                                   [answers, done = std::move(done)](const AppleSignInResult& result) {
                                       if (auto queue = answers.lock())
                                           queue->push_back([done, result] {
                                               if (done) done(result);
                                           });
                                   });
}

void AppleAuthManager::Update() {
    if (_answers->empty()) return;
    // Emptied before running, so an answer that queues another does not grow the vector being
    // looped over.
    std::vector<Answer> due;
    due.swap(*_answers);
    for (auto& answer : due) answer();
}

} // namespace platform
