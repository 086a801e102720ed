/*
 * Loads and saves the user's profile through the back end and reports the outcomes through the
 * public callbacks. Load and Save each carry an attempt along to their answer handler, which fills
 * the shared account data, reports a failure, or gives WaitForNewToken one action that repeats the
 * request and one that gives up. The save builds its own request, so it also brings its own
 * lifetime check and exception handler. The three switches send a small JSON body and ignore what
 * comes back.
 */
#include "backend/ProfileHandler.h"

#include "backend/HttpData.h"
#include "backend/ProfileRecords.h"
#include "platform/wiring/DiContainer.h"
#include "platform/net/HttpResponse.h"
#include "platform/base/JsonHandlingEnded.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/net/PlainRequest.h"

namespace {

void IgnoreAnswer(const Answer&) {}

} // namespace

void ProfileHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    // A container without an AsyncProcessor is accepted: the reference is then left as it was.
    if (auto processor = container.TryResolve<AsyncProcessor>()) _asyncProcessor = processor.get();
}

void ProfileHandler::TellProfile(bool success, const std::string& message) {
    // Listeners are optional; with none set the outcome is dropped silently.
    if (OnProfileResponse) OnProfileResponse(success, message);
}

void ProfileHandler::TellUpdate(bool success, const std::string& message, const std::string& error) {
    if (OnUpdateProfileResponse) OnUpdateProfileResponse(success, message, error);
}

// ---- load ----

void ProfileHandler::GetMyProfile() { Load(FirstAttempt()); }

// The attempt is captured by value, so the answer handler can tell a first request from a repeat.
void ProfileHandler::Load(const Attempt& attempt) {
    SendGet("api/users/getmyprofile", AuthorizedHeaders(),
            [this, attempt](const Answer& answer) { OnProfileAnswer(answer, attempt); });
}

void ProfileHandler::OnProfileAnswer(const Answer& answer, const Attempt& attempt) {
    // Checked before the body is looked at; when it returns true, the handling ends here without a
    // call to OnProfileResponse.
    if (LoggedOutOnUnauthorized(answer)) return;
    if (answer.IsUnreadable()) {
        TellProfile(false, ConnectionFailedMessage);
        return;
    }
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        // When this returns true the outcome is left to the two actions, so nothing is reported
        // here. A repeat goes out with RepeatAttempt() in place of FirstAttempt(), which is how
        // the next answer is told apart.
        if (WaitForNewToken(
                error, attempt, [this] { Load(RepeatAttempt()); },
                [this] { TellProfile(false, ConnectionFailedMessage); }))
            return;
        TellProfile(false, answer.Message());
        return;
    }
    // Filled before the callback, so a listener that reads the account data sees the new values.
    FillAccountData(answer.Root);
    TellProfile(true, "");
}

// ---- save ----

void ProfileHandler::UpdateProfile(const std::string& firstName, const std::string& lastName,
                                   const std::string& username, const std::string& email,
                                   const std::string& birthDate, const std::string& height, const std::string& weight,
                                   const std::string& gender, const std::string& image, const std::string& imageName,
                                   const std::string& unitType) {
    // The values are matched to ProfileForm's members by position. All of them are strings, so a
    // changed order there would still compile and send texts under the wrong names.
    Save(ProfileForm{firstName, lastName, username, email, birthDate, height, weight, gender, image, imageName, unitType},
         FirstAttempt());
}

void ProfileHandler::Save(const ProfileForm& form, const Attempt& attempt) {
    // The content type and the body have to carry the same boundary, so it is made once per call;
    // a repeat gets a new one.
    const std::string boundary = MultipartForm::NewBoundary();
    platform::PlainRequest request;
    request.Method = "POST";
    request.Url = Address("api/users/update");
    request.ContentType = MultipartForm::ContentType(boundary);
    request.UserAgent = "Someone";
    // Asked for on each call, so a repeat takes the headers as they are at that time.
    request.Headers = AuthorizedHeaders();
    request.Body = form.ToMultipart().Body(boundary);
    // The answer comes on the main thread whatever its status; the connector may be gone by then.
    request.Send().Then([this, alive = std::weak_ptr<bool>(_saveAlive), form, attempt](const platform::HttpResponse& response) {
        // The weak pointer expires when the connector is destroyed, so this test has to come
        // before any use of its members.
        if (!alive.lock()) return;
        const Answer answer{response.Status, response.Body, platform::JsonNode::Parse(response.Body)};
        // An exception from reading an empty answer stops here: the handling ends where it was and
        // leaves only a log line.
        try {
            OnUpdateAnswer(answer, form, attempt);
        } catch (const platform::JsonHandlingEnded&) {
            platform::Log::Info("answer of api/users/update ended: nothing to read in an empty answer");
        }
    });
}

void ProfileHandler::OnUpdateAnswer(const Answer& answer, const ProfileForm& form, const Attempt& attempt) {
    // No connection, or a body that is no answer at all (a failing server's error page).
    if (answer.IsUnreadable()) {
        TellUpdate(false, ConnectionFailedMessage, "");
        return;
    }
    const std::string message = answer.Message();
    const std::string code = answer.TextOf("code");
    if (answer.HasError()) {
        const std::string error = answer.Error();
        SendLog(error);
        // The repeat keeps its own copy of the form, because the reference belongs to the answer
        // callback and may be gone when the action runs.
        if (WaitForNewToken(
                error, attempt, [this, form] { Save(form, RepeatAttempt()); },
                [this] { TellUpdate(false, ConnectionFailedMessage, ""); }))
            return;
        TellUpdate(false, message, error);
        return;
    }
    FillAccountData(answer.Root);
    // A save that changed the email goes to its own callback instead of the plain one, with the
    // message and code passed on. The account data is already filled by then.
    if (answer.Root["update_email"].EqualsNumber(1)) {
        if (OnUpdateProfileResponseEmailChanged) OnUpdateProfileResponseEmailChanged(true, message, code, "");
        return;
    }
    TellUpdate(true, "", "");
}

// ---- switches ----

void ProfileHandler::UpdateKeepMeUpdated(int value) {
    // A value of 1 goes out as {"keepmeup":1}. None of the three switches changes the shared
    // account data here.
    SendPost("api/users/keepmeup", platform::ToJson(KeepMeUpdatedSend{value}), AuthorizedHeaders(), IgnoreAnswer);
}

void ProfileHandler::UpdateShowChallengeIconsUpdated(int value) {
    SendPost("api/users/show_challenge_icons", platform::ToJson(ShowChallengeIcons{value}), AuthorizedHeaders(),
             IgnoreAnswer);
}

void ProfileHandler::UpdateNotifications(int value) {
    SendPost("api/users/notification", platform::ToJson(NotificationUpdateSend{value}), AuthorizedHeaders(),
             IgnoreAnswer);
}
