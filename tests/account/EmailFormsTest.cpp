/*
 * Checks the e-mail sign-in and sign-up forms at two levels: the validation functions on their
 * own, fed from tables, and the whole forms inside a running main scene that talks to a loopback
 * server. A scene test opens a form, writes into its fields, presses the action button and lets
 * the bounce and the answers play out. It then reads the current screen, the popup, the stored
 * preferences and the requests the server recorded. A route that differs from the fixture's
 * defaults has to be in place before the press that sends the request.
 */
#include "AccountSceneFixture.h"

#include "account/ValidationStrings.h"
#include "home/model/HomeState.h"
#include "platform/console/TextDisplay.h"
#include "platform/locale/Localization.h"
#include "platform/ui/InputField.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/Loading.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace accountscene;

namespace {

struct EmailCase {
    const char* text;
    bool valid;
};

TEST(ValidEmailPattern, AcceptsAndRefusesAddressesAsTheFormsExpect) {
    // The rows sit close to the edges of what is accepted. Leading spaces pass while a trailing
    // space or newline fails, example.c.o passes while example.c fails, and letters outside ASCII
    // pass before the @ while the sign ™ does not. The byte 0xFF cannot occur in valid UTF-8, so
    // its row covers text that cannot be decoded; the @ after it also ends the hex escape.
    const EmailCase cases[] = {
        {"ana@example.com", true},
        {"Ana.Lee@Example.COM", true},
        {"   ana@example.com", true},
        {"ana+stretch@example.com", true},
        {"o'neil@example.ie", true},
        {"ana_lee-1@sub.example.co.uk", true},
        {"ana@example.c.o", true},
        {"jörg@example.de", true},
        {"李雷@example.cn", true},
        {"ana@exämple.de", true},
        {"ana@example.c", false},
        {"ana@-example.com", false},
        {"ana@example-.com", false},
        {"ana@example.com ", false},
        {"ana@example.com\n", false},
        {"ana.@example.com", false},
        {".ana@example.com", false},
        {"ana..lee@example.com", false},
        {"ana@ex ample.com", false},
        {"ana(at)example.com", false},
        {"ana@@example.com", false},
        {"ana@example.d3", false},
        {"ana@ä.de", false},
        {"a™@example.com", false},
        {"\xFF@example.com", false},
        {"", false},
    };
    // EXPECT lets the loop carry on, so one run lists every wrong row, and the quotes make leading
    // and trailing blanks visible in the failure text.
    for (const auto& c : cases) EXPECT_EQ(ValidationStrings::IsValidEmail(c.text), c.valid) << "\"" << c.text << "\"";
}

TEST(ValidEmailPattern, PasswordLengthCountsCharactersNotBytes) {
    EXPECT_FALSE(ValidationStrings::IsLongEnoughPassword("seven77"));
    EXPECT_TRUE(ValidationStrings::IsLongEnoughPassword("eight888"));
    // Comparing the string's size with 8 would let this through, because ä and ö take two bytes
    // each in UTF-8.
    EXPECT_FALSE(ValidationStrings::IsLongEnoughPassword("pässwö"));   // 6 characters, 8 bytes
    EXPECT_TRUE(ValidationStrings::IsLongEnoughPassword("pässwörd"));  // 8 characters
    EXPECT_FALSE(ValidationStrings::IsLongEnoughPassword(""));
}

// Adds to the scene fixture the steps the form tests share: opening a form, filling it in,
// pressing a button and waiting for the outcome.
class EmailForms : public AccountSceneFixture {
protected:
    void SetUp() override {
        AccountSceneFixture::SetUp();
        // A successful sign-up is the default. A test that needs a refusal sets its own route for
        // the same path afterwards, and the later route is the one that answers.
        Server().Route("POST", "/api/signup", loopback::Answer::Json(R"({"message":"ok","token":"t","user":{"user_id":9}})"));
    }
    // Starts the main scene anew and moves to the screen as if coming from Signup. The text
    // travels with the navigation; Signup1 shows it in its e-mail field, so tests that pass an
    // address there type just the password. Pointers to screens should be fetched after this call,
    // not kept from an earlier one.
    void Open(ScreenName screen, const std::string& text = "") {
        OpenMainScene();
        HomeState::RemoteConfigSettled = true;
        RunSeconds(1.0f);
        Navigate(screen, ScreenName::Signup, text);
        RunSeconds(0.6f);
    }
    template <class T>
    T* Form(ScreenName screen) { return ScreenOf<T>(screen); }
    // The fields are set without raising their change events, so filling in a form does not itself
    // validate anything. A test has to call PasswordCheck or press the action button to have the
    // input judged.
    static void Fill(EmailForm* form, const std::string& email, const std::string& password) {
        form->EmailField()->SetTextWithoutNotify(email);
        form->PasswordField()->SetTextWithoutNotify(password);
    }
    // The action after its bounce, and every answer it leads to.
    static void Act(platform::Button* button) {
        button->onClick.Invoke();
        // The action starts once the bounce is over, so time has to run before settling; settling
        // straight after the press could find no request to wait for.
        RunSeconds(0.5f);
        Settle();
    }
    // The name must belong to a child of the screen's object that carries a Button, since neither
    // lookup is checked before it is used.
    static platform::Button* ButtonOf(ScreenBase* screen, const std::string& name) {
        return screen->gameObject()->FindChild(name)->GetComponent<platform::Button>();
    }
};

TEST_F(EmailForms, SevenCharactersAreRefusedAndEightPassOnBothForms) {
    Open(ScreenName::SignInWithEmail);
    auto* signIn = Form<SignInWithEmail>(ScreenName::SignInWithEmail);
    // Seven characters, one short of the minimum. The address is a good one, so the grey action
    // button below is down to the password alone.
    Fill(signIn, "ana@example.com", "1234567");
    signIn->PasswordCheck();
    EXPECT_FALSE(signIn->_passwordValidation);
    EXPECT_EQ(signIn->PasswordLabel()->text(), platform::Localization::Get("ValidationStrings/Minimum8Characters1"));
    EXPECT_EQ(signIn->PasswordBorder()->color(), ColorHelper::RedColor1);
    EXPECT_EQ(signIn->ActionBackground()->color(), ColorHelper::LightGrayColorButton);
    // Exactly eight characters, the shortest password accepted.
    Fill(signIn, "ana@example.com", "12345678");
    signIn->PasswordCheck();
    EXPECT_TRUE(signIn->_passwordValidation);
    EXPECT_TRUE(signIn->_emailValidation); // checked again with the password
    EXPECT_EQ(signIn->ActionBackground()->color(), ColorHelper::RedColor1);
    // The border stays red until the next show.
    EXPECT_EQ(signIn->PasswordBorder()->color(), ColorHelper::RedColor1);

    Navigate(ScreenName::Signup1, ScreenName::Signup);
    auto* signup = Form<Signup1>(ScreenName::Signup1);
    // Seven characters but eleven bytes, as four of the letters take two bytes each. A byte count
    // would accept it; the same text with an 8 added reaches the minimum in characters.
    Fill(signup, "ana@example.com", "ünïcödé");
    signup->PasswordCheck();
    EXPECT_FALSE(signup->_passwordValidation);
    Fill(signup, "ana@example.com", "ünïcödé8");
    signup->PasswordCheck();
    EXPECT_TRUE(signup->_passwordValidation);
}

// What one error code leads to. An empty popup means that none may appear, and popupMessage is
// then not read. The two flags tell which field's border turns red.
struct SignInErrorCase {
    const char* code;
    std::optional<ErrorTypes> popup;
    const char* popupMessage;
    bool emailMarked;
    bool passwordMarked;
};

TEST_F(EmailForms, SignInErrorsAreShownWhereTheCodeBelongs) {
    const SignInErrorCase cases[] = {
        {"001", ErrorTypes::ResendEmail, "Login/Error001", false, false},
        {"002", std::nullopt, "", false, true},
        {"008", std::nullopt, "", true, false},
        {"500", ErrorTypes::BackendValidation, "Server says no", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // gtest calls SetUp and TearDown once around the whole test body, so each row gets a fresh
        // fixture by hand. The first TearDown closes the one gtest opened, and gtest's own closes
        // the last row's. The route has to follow SetUp, which would otherwise put the defaults
        // back over it.
        TearDown();
        SetUp();
        Server().Route("POST", "/api/login", ErrorAnswer(c.code, "Server says no"));
        Open(ScreenName::SignInWithEmail);
        auto* form = Form<SignInWithEmail>(ScreenName::SignInWithEmail);
        Fill(form, "typed@example.com", "password1");
        Act(ButtonOf(form, SignInWithEmail::LoginName));
        EXPECT_EQ(Current(), ScreenName::SignInWithEmail);
        // Comparing with has_value covers both directions: a missing popup fails a row that
        // expects one, and a stray popup fails a row that does not.
        EXPECT_EQ(Error()->IsUp(), c.popup.has_value());
        if (c.popup) {
            EXPECT_EQ(Error()->ErrorType(), *c.popup);
            EXPECT_EQ(Error()->Message(), c.popupMessage);
            // The second argument is true for code 001 alone, the refusal whose popup offers to
            // send the mail again.
            ExpectRefusalPopup(c.popupMessage, *c.popup == ErrorTypes::ResendEmail);
        }
        // An unmarked border just has to be something other than red, so the row does not depend
        // on the form's normal colour.
        EXPECT_EQ(form->EmailBorder()->color() == ColorHelper::RedColor1, c.emailMarked);
        EXPECT_EQ(form->PasswordBorder()->color() == ColorHelper::RedColor1, c.passwordMarked);
        EXPECT_TRUE(ButtonOf(form, SignInWithEmail::LoginName)->interactable());
        // The typed address is remembered even though each of these sign-ins is refused.
        EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PreviousEmail), "typed@example.com");
        // The conversion to std::string is needed because code is a char pointer, and == between
        // pointers compares addresses instead of text.
        if (std::string(c.code) == "001") {
            EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::EmailLogin), "typed@example.com");
        }
    }
}

TEST_F(EmailForms, AnUnconfirmedAddressCanHaveItsVerificationMailSentAgain) {
    Server().Route("POST", "/api/login", ErrorAnswer("001", "Not confirmed"));
    Open(ScreenName::SignInWithEmail);
    auto* form = Form<SignInWithEmail>(ScreenName::SignInWithEmail);
    Fill(form, "typed@example.com", "password1");
    Act(ButtonOf(form, SignInWithEmail::LoginName));
    ExpectRefusalPopup("Login/Error001", true);
    ASSERT_TRUE(Error()->ResendButton()->Click());
    RunSeconds(0.5f);
    const auto sent = Server().RequestsTo("POST", "/api/resend_verify_email");
    // ASSERT stops the test here when nothing was sent, because the next line reads the first
    // element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].Body.find("typed@example.com"), std::string::npos);
    EXPECT_FALSE(Error()->IsUp());
    // The one login counted is the press that was refused. Sending the mail closes the popup but
    // does not sign in again.
    EXPECT_EQ(Requests("POST", "/api/login"), 1) << "nothing is retried";
}

// No login route is set, so the fixture's default answer lets the user in.
TEST_F(EmailForms, SignInLandsOnHomeWithOnboardingSeen) {
    Open(ScreenName::SignInWithEmail);
    auto* form = Form<SignInWithEmail>(ScreenName::SignInWithEmail);
    Fill(form, "ana@example.com", "password1");
    Act(ButtonOf(form, SignInWithEmail::LoginName));
    EXPECT_EQ(Current(), ScreenName::Home);
    // The onboarding flag is stored under a key built from the address, so it belongs to this user
    // and not to the device.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Strings::UserKey(Strings::OnBoardingSeen, "ana@example.com")), 1);
    EXPECT_TRUE(HomeState::RefreshChibiRuvi);
    EXPECT_FALSE(Form<SignInWithEmail>(ScreenName::SignInWithEmail)->LoadingScreen->gameObject()->activeSelf());
}

TEST_F(EmailForms, InvalidInputSendsNothing) {
    Open(ScreenName::SignInWithEmail);
    auto* form = Form<SignInWithEmail>(ScreenName::SignInWithEmail);
    // The domain has no dot and no ending, so the form refuses the address itself and the request
    // count stays at 0.
    Fill(form, "ana@example", "password1");
    Act(ButtonOf(form, SignInWithEmail::LoginName));
    EXPECT_EQ(Requests("POST", "/api/login"), 0);
    EXPECT_EQ(form->EmailLabel()->text(), platform::Localization::Get("ValidationStrings/EnterValidEmail"));
}

struct SignupErrorCase {
    const char* code;
    const char* popupMessage; // empty: no popup
};

TEST_F(EmailForms, SignUpErrorsShowTheirMessagesAndKeepTheForm) {
    // Codes 017 and 018 share one message. For 500 the server's own text is shown as it came,
    // while the other rows expect a message key.
    const SignupErrorCase cases[] = {
        {"017", "Common/Error018"}, {"018", "Common/Error018"}, {"019", "Signup/Error019"},
        {"010", "Signup/Error010"}, {"003", "Signup/Error003"}, {"500", "Server says no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        Server().Route("POST", "/api/signup", ErrorAnswer(c.code, "Server says no"));
        Open(ScreenName::Signup1, "new@example.com");
        auto* form = Form<Signup1>(ScreenName::Signup1);
        EXPECT_EQ(form->EmailField()->text(), "new@example.com");
        form->PasswordField()->SetTextWithoutNotify("password1");
        Act(ButtonOf(form, Signup1::SignupName));
        EXPECT_EQ(Current(), ScreenName::Signup1);
        ASSERT_TRUE(Error()->IsUp());
        EXPECT_EQ(Error()->Message(), c.popupMessage);
        ExpectRefusalPopup(c.popupMessage);
        // A successful sign-up is followed by a login, so a count of 0 shows that the refusal
        // broke off that chain.
        EXPECT_EQ(Requests("POST", "/api/login"), 0);
        EXPECT_TRUE(ButtonOf(form, Signup1::SignupName)->interactable());
    }
}

TEST_F(EmailForms, NewAccountSignsInAndGoesToTheOnboardingPages) {
    Open(ScreenName::Signup1, "new@example.com");
    auto* form = Form<Signup1>(ScreenName::Signup1);
    form->PasswordField()->SetTextWithoutNotify("password1");
    Act(ButtonOf(form, Signup1::SignupName));
    // One press runs the whole chain: sign-up, then a login with the same address, then the first
    // onboarding page. Both requests get the default success answers here.
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    auto logins = Server().RequestsTo("POST", "/api/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(logins[0].Body)["email"], "new@example.com");
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::PreviousEmail), "new@example.com");
}

TEST_F(EmailForms, TakenAddressSignsInOrFallsBackToTheSignInFormWithoutAPopup) {
    // Code 009 does not end in a popup. The form tries a login with what was typed, and when that
    // is refused with 002 it moves to the sign-in form and stores the address under EmailLogin.
    Server().Route("POST", "/api/signup", ErrorAnswer("009", "taken"));
    Server().Route("POST", "/api/login", ErrorAnswer("002", "wrong password"));
    Open(ScreenName::Signup1, "ana@example.com");
    auto* form = Form<Signup1>(ScreenName::Signup1);
    form->PasswordField()->SetTextWithoutNotify("password1");
    Act(ButtonOf(form, Signup1::SignupName));
    EXPECT_EQ(Current(), ScreenName::SignInWithEmail);
    EXPECT_FALSE(Error()->IsUp());
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::EmailLogin), "ana@example.com");
}

TEST_F(EmailForms, BackEndRefusingTheAddressMarksItAndSendsNoSignUp) {
    // The path has to match the request letter for letter, "vailidate" included, or this refusal
    // would not be served. The address itself passes the local pattern, so the red border below
    // comes from the answer.
    Server().Route("GET", "/api/vailidate_email", loopback::Answer::Json(R"({"result":{"valid":false,"suggestion":"x"}})"));
    Open(ScreenName::Signup1, "ana@example.com");
    auto* form = Form<Signup1>(ScreenName::Signup1);
    form->PasswordField()->SetTextWithoutNotify("password1");
    Act(ButtonOf(form, Signup1::SignupName));
    EXPECT_EQ(Requests("POST", "/api/signup"), 0);
    EXPECT_FALSE(form->_emailValidation);
    EXPECT_EQ(form->EmailBorder()->color(), ColorHelper::RedColor1);
    EXPECT_TRUE(ButtonOf(form, Signup1::SignupName)->interactable());
}

TEST_F(EmailForms, GuestUpgradeLandsOnHome) {
    Server().Route("POST", "/api/guest_update", SignInAnswer("upgraded", 1001, "ana@example.com", 1));
    Open(ScreenName::Signup1, "ana@example.com");
    // Set after the form is open, so the choice between the two requests has to follow the account
    // type at the time of the press.
    Get<AccountTypeData>()->AccountType = AccountTypeData::Guest;
    auto* form = Form<Signup1>(ScreenName::Signup1);
    form->PasswordField()->SetTextWithoutNotify("password1");
    Act(ButtonOf(form, Signup1::SignupName));
    EXPECT_EQ(Requests("POST", "/api/signup"), 0);
    EXPECT_EQ(Requests("POST", "/api/guest_update"), 1);
    EXPECT_EQ(Current(), ScreenName::Home);
}

TEST_F(EmailForms, EyeButtonShowsAndMasksThePassword) {
    Open(ScreenName::SignInWithEmail);
    auto* form = Form<SignInWithEmail>(ScreenName::SignInWithEmail);
    form->PasswordField()->SetTextWithoutNotify("secret12");
    EXPECT_EQ(form->PasswordField()->displayText(), "********");
    form->OnEyeButtonClicked();
    // The field starts masked and each call turns it round, so the first call shows the text and
    // the second hides it again.
    EXPECT_EQ(form->PasswordField()->displayText(), "secret12");
    form->OnEyeButtonClicked();
    EXPECT_TRUE(form->PasswordMasked());
    // One mark a character, accented ones too.
    form->PasswordField()->SetTextWithoutNotify("sécrét12");
    EXPECT_EQ(form->PasswordField()->displayText(), "********");
}

} // namespace

namespace {

// Each sign-in screen says what it is for first, in the language chosen, and follows a change.
TEST_F(EmailForms, SignInScreensOpenWithTheirTitleInTheCurrentLanguage) {
    const struct {
        ScreenName screen;
        const char* english;
        const char* french;
    } cases[] = {
        {ScreenName::Login, "Welcome back", "Content de te revoir"},
        {ScreenName::Signup1, "Sign up with e-mail", "Inscription par e-mail"},
        {ScreenName::SignInWithEmail, "Log in with e-mail", "Connexion par e-mail"},
    };
    for (const auto& c : cases) {
        // Set before opening, so the first check sees the title as the screen opens with it. It
        // also undoes the French left by the previous row.
        platform::Localization::SetCurrentLanguage("English");
        Open(c.screen);
        const std::string view = ScreenNames::Name(c.screen);
        // A view that cannot be rendered gives an empty string, which fails the match instead of
        // breaking the test. StartsWith ties the title to the first line below the view's header,
        // so a title further down fails too.
        EXPECT_THAT(platform::TextDisplay::RenderView(view).value_or(""),
                    testing::StartsWith("== " + view + " ==\n  \"" + c.english + "\"\n"));
        platform::Localization::SetCurrentLanguage("French");
        Step();
        EXPECT_THAT(platform::TextDisplay::RenderView(view).value_or(""),
                    testing::StartsWith("== " + view + " ==\n  \"" + c.french + "\"\n"));
    }
}

} // namespace
