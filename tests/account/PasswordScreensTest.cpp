/*
 * Drives the screens for a forgotten, verified, reset and changed password against a loopback
 * server, and checks labels, colours, popups, requests and the screen shown at the end. The
 * fixture first routes four password endpoints to a plain ok; a test then replaces the answer it
 * is about, signs in, opens its screen, fills the fields and presses the action button. Email and
 * code pass between the screens in the shared ForgotPasswordData, which a test fills by hand when
 * it skips the earlier screens. Tables of server answers rebuild the fixture for each row, so that
 * one row's routes and request counts do not reach the next.
 */
#include "AccountPagesFixture.h"

#include "account/ChangePassword.h"
#include "account/ForgotPassword.h"
#include "account/ResetPassword.h"
#include "account/VerifyCode.h"
#include "backend/ForgotPasswordData.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/helpers/ColorHelper.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace accountscene;
using ::testing::HasSubstr;

namespace {

// Labels are compared with the localized text this returns, while the popup's Message() is
// compared with the bare key or the server's own text. Mixing the two up makes a check fail.
std::string T(const std::string& key) { return platform::Localization::Get(key); }

class PasswordScreens : public AccountPagesFixture {
protected:
    void SetUp() override {
        AccountPagesFixture::SetUp();
        // The default is success on all four paths, so a test has to route again only the path
        // whose refusal it wants to see.
        for (const char* path : {"/api/forgot", "/api/securecode", "/api/reset", "/api/users/changepassword"})
            Server().Route("POST", path, loopback::Answer::Json(R"({"message":"ok"})"));
    }
    void RegisterPages() override {
        testsupport::RegisterScreens({ScreenName::ForgotPassword, ScreenName::VerifyCode, ScreenName::ResetPassword,
                                      ScreenName::ChangePassword});
    }
    // Inside this template T is the screen type and hides the function T above, so no localized
    // text can be looked up here.
    template <class T>
    T* Open(ScreenName name) {
        // Settings is given as the screen the visit comes from. The short run afterwards lets the
        // screen get going before a test touches its fields.
        Navigate(name, ScreenName::Settings);
        RunSeconds(0.1f);
        return ScreenOf<T>(name);
    }
    // Goes through activate, set and deactivate as a user's edit would, so the checks tied to
    // editing a field run. Tests that want the action button alone to trigger the checks use
    // SetTextWithoutNotify instead.
    static void Type(CheckedField& field, const std::string& text) {
        field.Field->ActivateInputField();
        field.Field->SetText(text);
        field.Field->DeactivateInputField();
    }
    // The callers read request counts, popups and the current screen right after this, so it lets
    // time pass and settles before it returns.
    static void Press(platform::Button* button) {
        button->Click();
        RunSeconds(0.5f);
        Settle();
    }
    static glm::vec4 BorderOf(const CheckedField& field) { return field.Border->color(); }
    // The colour sits on the Image of the button's own object. The tests expect
    // LightGrayColorButton while the form is refused and RedColor1 once it may be sent.
    static glm::vec4 ActionColour(PasswordForm* form) { return form->ActionButton()->GetComponent<platform::Image>()->color(); }
};

// ---- the checks ----

TEST_F(PasswordScreens, ForgotPasswordChecksTheEmailAndStartsFromThePreviousOne) {
    OpenSignedIn();
    struct Case {
        const char* email;
        // Null means the address is accepted: the label must then be empty and _emailValidation
        // true.
        const char* message;
    };
    const Case cases[] = {{"", "ValidationStrings/EmailEmpty"},
                          {"ana@", "ValidationStrings/EnterValidEmail"},
                          {"ana@example.com", nullptr}};
    auto* screen = Open<ForgotPassword>(ScreenName::ForgotPassword);
    EXPECT_TRUE(_analytics->Has("forgotPassword_screen"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        Type(screen->_email, c.email);
        EXPECT_EQ(screen->_email.Label->text(), c.message ? T(c.message) : "");
        EXPECT_EQ(screen->_emailValidation, c.message == nullptr);
        EXPECT_EQ(ActionColour(screen), c.message ? ColorHelper::LightGrayColorButton : ColorHelper::RedColor1);
        // The border is checked for refused addresses only; an accepted one is judged by its
        // label, flag and button colour.
        if (c.message) {
            EXPECT_EQ(BorderOf(screen->_email), ColorHelper::RedColor1);
        }
    }
    // A malformed stored address is taken but its message is not shown; the colour tells.
    platform::PlayerPrefs::SetString(Strings::PreviousEmail, "ana@");
    // The screen has to be opened again after the preference is written, because the stored
    // address is expected in the field on opening, without any typing.
    screen = Open<ForgotPassword>(ScreenName::ForgotPassword);
    EXPECT_EQ(screen->_email.Text(), "ana@");
    EXPECT_EQ(screen->_email.Label->text(), "");
    EXPECT_FALSE(screen->_emailValidation);
    // The same "ana@" gave a red border when typed above. Taken from the preference it keeps the
    // grey border, although _emailValidation is false in both cases.
    EXPECT_EQ(BorderOf(screen->_email), ColorHelper::LightGrayColor1);
    platform::PlayerPrefs::SetString(Strings::PreviousEmail, "ana@example.com");
    screen = Open<ForgotPassword>(ScreenName::ForgotPassword);
    EXPECT_TRUE(screen->_emailValidation);
    EXPECT_EQ(ActionColour(screen), ColorHelper::RedColor1);
}

TEST_F(PasswordScreens, ForgotPasswordAnswersTable) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        // The screen expected after the press. A refused request stays on ForgotPassword; only the
        // "sent" row moves on.
        ScreenName lands;
        // An empty string means no message under the field, and a null popup means that no popup
        // is up. The label must not be null, since the check below reads its first character.
        const char* label;
        const char* popup;
    };
    const Case cases[] = {
        {"sent", loopback::Answer::Json(R"({"message":"ok"})"), ScreenName::VerifyCode, "", nullptr},
        {"not registered", ErrorAnswer("015"), ScreenName::ForgotPassword, "SignInWithEmail/Email not registered", nullptr},
        {"014", ErrorAnswer("014"), ScreenName::ForgotPassword, "", "ForgotPassword/Error014"},
        {"other", ErrorAnswer("099", "Try later"), ScreenName::ForgotPassword, "", "Try later"},
        {"no connection", loopback::Answer::CloseBeforeStatus(), ScreenName::ForgotPassword, "", "ErrorPopup/ConnectionTimeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp once and calls TearDown once more at the
        // end, so each row first tears down and then sets up, which keeps the calls paired.
        TearDown();
        SetUp();
        // Must come after SetUp, which routes this path to ok and would otherwise replace the
        // row's answer.
        Server().Route("POST", "/api/forgot", c.answer);
        OpenSignedIn();
        auto* screen = Open<ForgotPassword>(ScreenName::ForgotPassword);
        Type(screen->_email, "ana@example.com");
        Press(screen->ActionButton());
        EXPECT_EQ(Current(), c.lands);
        // An empty label is compared as it is and never looked up as a key. For "not registered"
        // the localized text is expected under the field and no popup appears.
        EXPECT_EQ(screen->_email.Label->text(), *c.label ? T(c.label) : "");
        EXPECT_EQ(Error()->IsUp(), c.popup != nullptr);
        if (c.popup) {
            // Code 014 shows a key of its own, whereas 099 has none and shows the "Try later" that
            // came with the answer.
            EXPECT_EQ(Error()->Message(), c.popup);
            EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
            ExpectRefusalPopup(c.popup);
        }
        // The next screen needs the address, so success must leave it in ForgotPasswordData. After
        // a failure the button must work again, or the user could not retry.
        if (c.lands == ScreenName::VerifyCode) {
            EXPECT_EQ(Get<ForgotPasswordData>()->Email, "ana@example.com");
        } else {
            EXPECT_TRUE(screen->ActionButton()->IsInteractable());
        }
    }
}

TEST_F(PasswordScreens, VerifyCodeAnswersTable) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        ScreenName lands;
        // Decides only whether the label shows the invalid-code text. The border is expected to be
        // red on each refused row, so "004" has an empty label, a red border and a popup.
        bool fieldMarked;
        const char* popup;
    };
    const Case cases[] = {
        {"right code", loopback::Answer::Json(R"({"message":"ok"})"), ScreenName::ResetPassword, false, nullptr},
        {"wrong code", ErrorAnswer("011"), ScreenName::VerifyCode, true, nullptr},
        {"004", ErrorAnswer("004"), ScreenName::VerifyCode, false, "SecureCode/Error004"},
        {"other", ErrorAnswer("099", "Try later"), ScreenName::VerifyCode, false, "Try later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Server().Route("POST", "/api/securecode", c.answer);
        OpenSignedIn();
        // ForgotPassword is not visited here, so the address it would have stored is put in place
        // by hand; the request body is checked for it below.
        Get<ForgotPasswordData>()->Email = "ana@example.com";
        auto* screen = Open<VerifyCode>(ScreenName::VerifyCode);
        // Pressed with an empty field first: the screen refuses by itself, and the request count
        // of 0 proves that nothing was sent.
        Press(screen->ActionButton());
        EXPECT_EQ(screen->_code.Label->text(), T("VerifyCode/InvalidCode"));
        EXPECT_EQ(Requests("POST", "/api/securecode"), 0);
        Type(screen->_code, "123456");
        Press(screen->ActionButton());
        EXPECT_EQ(Current(), c.lands);
        // Holds for the refused rows too: the typed code is stored whether or not the server
        // accepts it.
        EXPECT_EQ(Get<ForgotPasswordData>()->SecureCode, "123456");
        EXPECT_THAT(LastBody(Server(), "POST", "/api/securecode"), HasSubstr("ana@example.com"));
        // What follows looks at the screen that stayed open after a refusal, so the accepted row
        // ends here.
        if (c.lands == ScreenName::ResetPassword) continue;
        EXPECT_EQ(screen->_code.Label->text(), c.fieldMarked ? T("VerifyCode/InvalidCode") : "");
        EXPECT_EQ(BorderOf(screen->_code), ColorHelper::RedColor1);
        EXPECT_EQ(Error()->IsUp(), c.popup != nullptr);
        if (c.popup) {
            EXPECT_EQ(Error()->Message(), c.popup);
            ExpectRefusalPopup(c.popup);
        }
        EXPECT_TRUE(screen->ActionButton()->IsInteractable());
        EXPECT_TRUE(screen->_resendButton->IsInteractable());
    }
}

// The code can be sent again once per visit; a failed verification or the watchdog allows it again.
TEST_F(PasswordScreens, ResendWorksOncePerVisit) {
    // The server refuses the code for the whole test, which gives the failed verification needed
    // further down. Resending uses /api/forgot, still routed to ok.
    Server().Route("POST", "/api/securecode", ErrorAnswer("011"));
    OpenSignedIn();
    Get<ForgotPasswordData>()->Email = "ana@example.com";
    auto* screen = Open<VerifyCode>(ScreenName::VerifyCode);
    // Some text has to be in the field beforehand, otherwise the check that resending empties it
    // would prove nothing.
    Type(screen->_code, "1");
    Press(screen->_resendButton.Get());
    EXPECT_EQ(Requests("POST", "/api/forgot"), 1);
    EXPECT_THAT(LastBody(Server(), "POST", "/api/forgot"), HasSubstr("ana@example.com"));
    EXPECT_FALSE(screen->_resendButton->IsInteractable());
    EXPECT_EQ(screen->_code.Text(), "");
    EXPECT_EQ(Current(), ScreenName::VerifyCode);
    // This second press must have no effect, so the count stays at 1.
    Press(screen->_resendButton.Get());
    EXPECT_EQ(Requests("POST", "/api/forgot"), 1);
    // A failed verification makes it usable again.
    Type(screen->_code, "999");
    Press(screen->ActionButton());
    EXPECT_TRUE(screen->_resendButton->IsInteractable());
    Press(screen->_resendButton.Get());
    EXPECT_EQ(Requests("POST", "/api/forgot"), 2);
    // So does a new visit.
    screen = Open<VerifyCode>(ScreenName::VerifyCode);
    // The second resend was used up just before, so only the new visit can have enabled the button
    // again.
    EXPECT_TRUE(screen->_resendButton->IsInteractable());
}

TEST_F(PasswordScreens, ResetPasswordChecksBothFieldsThenSendsTheCode) {
    OpenSignedIn();
    Get<ForgotPasswordData>()->Email = "ana@example.com";
    Get<ForgotPasswordData>()->SecureCode = "123456";
    auto* screen = Open<ResetPassword>(ScreenName::ResetPassword);
    EXPECT_TRUE(screen->_new.Masked());
    EXPECT_EQ(screen->_new.Field->displayText(), "");
    struct Case {
        const char* first;
        const char* second;
        const char* newMessage;
        const char* confirmMessage;
    };
    // The lengths sit on the limit: "seven77" has 7 characters and fails, "eight888" has 8 and
    // passes. A null newMessage expects an empty label, while a null confirmMessage leaves the
    // second label unchecked.
    const Case cases[] = {
        {"", "", "ValidationStrings/Minimum8Characters2", nullptr},
        {"seven77", "seven77", "ValidationStrings/Minimum8Characters2", nullptr},
        {"eight888", "", nullptr, "ValidationStrings/Minimum8Characters2"},
        {"eight888", "nine9999", nullptr, "ValidationStrings/DoesNotMatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        // Set without notice, so the messages checked below must come from the press and not from
        // typing.
        screen->_new.Field->SetTextWithoutNotify(c.first);
        screen->_confirm.Field->SetTextWithoutNotify(c.second);
        Press(screen->ActionButton());
        EXPECT_EQ(Requests("POST", "/api/reset"), 0);
        EXPECT_EQ(screen->_new.Label->text(), c.newMessage ? T(c.newMessage) : "");
        if (c.confirmMessage) {
            EXPECT_EQ(screen->_confirm.Label->text(), T(c.confirmMessage));
        }
        EXPECT_EQ(ActionColour(screen), ColorHelper::LightGrayColorButton);
    }
    // The eye shows one field plainly.
    screen->_new.Field->SetTextWithoutNotify("eight888");
    screen->_new.Eye->Click();
    EXPECT_FALSE(screen->_new.Masked());
    EXPECT_EQ(screen->_new.Field->displayText(), "eight888");
    EXPECT_TRUE(screen->_confirm.Masked());
    // Eight characters, four of them two bytes long in UTF-8, so 12 bytes must still give eight
    // marks. Counting bytes would show twelve.
    screen->_confirm.Field->SetTextWithoutNotify("ünïcödé8");
    EXPECT_EQ(screen->_confirm.Field->displayText(), "********") << "one mark a character";
    screen->_confirm.Field->SetTextWithoutNotify("eight888");
    Press(screen->ActionButton());
    // Stops the test when no request was made, as the body read next would mean nothing. That one
    // body has to carry the address, the code and the new password.
    ASSERT_EQ(Requests("POST", "/api/reset"), 1);
    const std::string body = LastBody(Server(), "POST", "/api/reset");
    EXPECT_THAT(body, HasSubstr("ana@example.com"));
    EXPECT_THAT(body, HasSubstr("123456"));
    EXPECT_THAT(body, HasSubstr("eight888"));
    EXPECT_EQ(Current(), ScreenName::SignInWithEmail);
}

TEST_F(PasswordScreens, ResetPasswordFailuresShowTheirMessage) {
    // All three answers carry the text "Try later". Codes 013 and 014 replace it with their own
    // key, and 050 lets it through.
    const std::pair<const char*, const char*> cases[] = {
        {"013", "SecureCode/Error013"}, {"014", "SecureCode/Error014"}, {"050", "Try later"}};
    for (const auto& [code, shown] : cases) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        Server().Route("POST", "/api/reset", ErrorAnswer(code, "Try later"));
        OpenSignedIn();
        auto* screen = Open<ResetPassword>(ScreenName::ResetPassword);
        screen->_new.Field->SetTextWithoutNotify("eight888");
        screen->_confirm.Field->SetTextWithoutNotify("eight888");
        Press(screen->ActionButton());
        EXPECT_EQ(Current(), ScreenName::ResetPassword);
        ASSERT_TRUE(Error()->IsUp());
        EXPECT_EQ(Error()->Message(), shown);
        ExpectRefusalPopup(shown);
        EXPECT_TRUE(screen->ActionButton()->IsInteractable());
    }
}

TEST_F(PasswordScreens, ChangePasswordChecksTable) {
    OpenSignedIn();
    auto* screen = Open<ChangePassword>(ScreenName::ChangePassword);
    struct Case {
        const char* old;
        const char* fresh;
        const char* oldMessage;
        const char* newMessage;
    };
    // The two fields are checked independently: the first row marks both, the second only the new
    // password, the third only the old one.
    const Case cases[] = {
        {"", "", "ValidationStrings/PasswordEmpty", "ValidationStrings/PasswordEmpty"},
        {"old", "seven77", nullptr, "ValidationStrings/PasswordShort"},
        {"", "eight888", "ValidationStrings/PasswordEmpty", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.old) + "/" + c.fresh);
        screen->_old.Field->SetTextWithoutNotify(c.old);
        screen->_new.Field->SetTextWithoutNotify(c.fresh);
        // Check() is called directly, so labels are tested without a press or a request.
        EXPECT_FALSE(screen->Check());
        EXPECT_EQ(screen->_old.Label->text(), c.oldMessage ? T(c.oldMessage) : "");
        EXPECT_EQ(screen->_new.Label->text(), c.newMessage ? T(c.newMessage) : "");
    }
    // The fields still hold the last row, with an empty old password, so the press must be refused
    // before anything is sent.
    Press(screen->ActionButton());
    EXPECT_EQ(Requests("POST", "/api/users/changepassword"), 0);
}

TEST_F(PasswordScreens, ChangePasswordFailuresMarkTheOldPassword) {
    struct Case {
        const char* code;
        const char* label;
        const char* popup;
    };
    // 1202 marks only the field, 1204 marks it and opens a popup with the same key, and 077 shows
    // the server's text in both places.
    const Case cases[] = {
        {"1202", "User/Error1202", nullptr},
        {"1204", "Common/Error012", "Common/Error012"},
        {"077", "Not now", "Not now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        Server().Route("POST", "/api/users/changepassword", ErrorAnswer(c.code, "Not now"));
        OpenSignedIn();
        auto* screen = Open<ChangePassword>(ScreenName::ChangePassword);
        screen->_old.Field->SetTextWithoutNotify("old-password");
        screen->_new.Field->SetTextWithoutNotify("new-password");
        Press(screen->ActionButton());
        EXPECT_EQ(Current(), ScreenName::ChangePassword);
        // "Not now" is the server's text and no key, so it is compared unchanged; the other labels
        // are looked up first.
        EXPECT_EQ(screen->_old.Label->text(), std::string(c.label) == "Not now" ? "Not now" : T(c.label));
        EXPECT_EQ(Error()->IsUp(), c.popup != nullptr);
        if (c.popup) {
            EXPECT_EQ(Error()->Message(), c.popup);
            ExpectRefusalPopup(c.popup);
        }
        EXPECT_TRUE(screen->ActionButton()->IsInteractable());
        // A refused change must not sign the user out, so the token is still stored.
        EXPECT_TRUE(platform::SecureStore::Has(Strings::Token));
    }
}

// A changed password always ends signed out on Login, whatever the sign-out's answer.
TEST_F(PasswordScreens, AChangedPasswordEndsOnLoginWhateverTheLogoutAnswers) {
    const std::pair<const char*, loopback::Answer> cases[] = {
        {"ok", loopback::Answer::Json("{}")},
        {"error", ErrorAnswer("500")},
        {"no connection", loopback::Answer::CloseBeforeStatus()},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        // Only the sign-out's answer varies. The password change itself keeps the ok from SetUp,
        // so each row gets as far as the logout request.
        Server().Route("POST", "/api/logout", answer);
        OpenSignedIn();
        auto* screen = Open<ChangePassword>(ScreenName::ChangePassword);
        screen->_old.Field->SetTextWithoutNotify("old-password");
        screen->_new.Field->SetTextWithoutNotify("new-password");
        Press(screen->ActionButton());
        EXPECT_EQ(Current(), ScreenName::Login);
        EXPECT_EQ(Requests("POST", "/api/logout"), 1);
        // Signing out has to clear the local traces even when the server answered with an error or
        // closed the connection.
        EXPECT_FALSE(platform::SecureStore::Has(Strings::Token));
        EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::DoneLogin));
        EXPECT_FALSE(OverlayShown(screen));
    }
}

} // namespace
