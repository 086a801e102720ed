/*
 * Walks through the help menu and the pages behind it: explanations, feedback, and the deletion of
 * the account. A test signs in, navigates with a chosen previous screen, since that can decide
 * where a page leads back to, and taps real buttons. It then checks the current screen, the last
 * navigation signal and what reached the loopback server. The deletion tests also look at stored
 * preferences and the token, which must go after a success and stay after a failure.
 */
#include "AccountPagesFixture.h"

#include "account/AboutUs.h"
#include "account/AccountSettings.h"
#include "account/DeleteAccountConfirmation.h"
#include "account/DeleteAccountWarning.h"
#include "account/FavoritesExplanation.h"
#include "account/Feedback.h"
#include "account/FeedbackSent.h"
#include "account/Help.h"
#include "account/JointsExplanation.h"
#include "account/NoSoundProblem.h"
#include "account/PointsExplanation.h"
#include "account/Videos.h"
#include "platform/locale/Localization.h"
#include "platform/services/HeadlessBrowser.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace accountscene;
using ::testing::HasSubstr;

namespace {

class HelpPages : public AccountPagesFixture {
protected:
    void RegisterPages() override {
        testsupport::RegisterScreens({ScreenName::Help, ScreenName::Feedback, ScreenName::FeedbackSent,
                                      ScreenName::AboutUs, ScreenName::Videos, ScreenName::NoSoundProblem,
                                      ScreenName::JointsExplanation, ScreenName::PointsExplanation,
                                      ScreenName::FavoritesExplanation, ScreenName::DeleteAccountWarning,
                                      ScreenName::DeleteAccountConfirmation});
        // These two are needed as places to come from or go to, so a plain probe stands in for
        // each.
        for (ScreenName probe : {ScreenName::BadgesExplanation, ScreenName::Rate}) Register<ProbeScreen>(probe);
    }

    static Help* HelpMenu() { return ScreenOf<Help>(ScreenName::Help); }
    static Feedback* Form() { return ScreenOf<Feedback>(ScreenName::Feedback); }
    // The half second lets the press bounce end and the action run. ASSERT needs a function
    // returning void, and on failure it leaves this helper, not the test that called it.
    static void Tap(platform::Button* button) {
        ASSERT_TRUE(button);
        button->Click();
        RunSeconds(0.5f);
    }
    void OpenHelp() {
        Navigate(ScreenName::Help, ScreenName::Settings);
        RunSeconds(0.1f);
    }
    // Settles after the tap, so the answer has been handled on return. A test that holds the
    // answer back has to click by itself.
    void SendFeedback(const std::string& text) {
        Form()->_feedback->SetText(text);
        Tap(Form()->_submitButton.Get());
        Settle();
    }
};

TEST_F(HelpPages, EachHelpEntryOpensItsPageAndEachPageReturnsToHelp) {
    OpenSignedIn();
    struct Case {
        // A function that picks the button, not the button itself, because the table is built
        // before the help page is opened. The lambdas capture nothing, which lets them convert to
        // a plain function pointer.
        platform::Button* (*button)(Help&);
        ScreenName screen;
        const char* event;
    };
    const Case cases[] = {
        {[](Help& h) { return h._feedbackButton.Get(); }, ScreenName::Feedback, "feedback_screen"},
        {[](Help& h) { return h._aboutButton.Get(); }, ScreenName::AboutUs, "aboutUs_screen"},
        {[](Help& h) { return h._videosButton.Get(); }, ScreenName::Videos, "videos_screen"},
        {[](Help& h) { return h._pointsButton.Get(); }, ScreenName::PointsExplanation, "points_explanation_screen"},
        {[](Help& h) { return h._jointsButton.Get(); }, ScreenName::JointsExplanation, "joints_explanation_screen"},
        {[](Help& h) { return h._noSoundButton.Get(); }, ScreenName::NoSoundProblem, "nosound_screen"},
        {[](Help& h) { return h._badgesButton.Get(); }, ScreenName::BadgesExplanation, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ScreenNames::Name(c.screen));
        OpenHelp();
        Tap(c.button(*HelpMenu()));
        ASSERT_EQ(Current(), c.screen);
        EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::Help);
        if (c.event) {
            EXPECT_TRUE(_analytics->Has(c.event));
        }
        // This one is a probe without the real page's way back, so its round ends here; the next
        // round opens Help again by itself.
        if (c.screen == ScreenName::BadgesExplanation) continue;
        ScreenOf<ScreenBase>(c.screen)->OnBackClicked();
        Step();
        EXPECT_EQ(Current(), ScreenName::Help);
    }
    OpenHelp();
    HelpMenu()->OnBackClicked();
    Step();
    EXPECT_EQ(Current(), ScreenName::Settings);
}

TEST_F(HelpPages, TheWebSiteAndTheVideosOpenInTheBrowser) {
    OpenSignedIn();
    OpenHelp();
    auto* browser = platform::Services::Headless<platform::HeadlessBrowser>();
    Tap(HelpMenu()->_websiteButton.Get());
    ASSERT_EQ(browser->OpenedUrls().size(), 1u);
    // The address opened is the site's with the query added, so both parts are compared as one
    // string.
    EXPECT_EQ(browser->OpenedUrls()[0], Strings::WebSiteAddress() + "?" + Help::WebsiteQuery);
    Navigate(ScreenName::Videos, ScreenName::Help);
    auto* videos = ScreenOf<Videos>(ScreenName::Videos);
    videos->_introVideoButton->Click();
    videos->_introVideoButton2->Click();
    // The browser's list keeps growing through the test: the web site first, then one entry for
    // each video button.
    ASSERT_EQ(browser->OpenedUrls().size(), 3u);
    EXPECT_EQ(browser->OpenedUrls()[1], AccountSettings::HelpVideoAddress());
    EXPECT_EQ(browser->OpenedUrls()[2], AccountSettings::HelpVideoAddress2());
}

TEST_F(HelpPages, AboutUsShowsTheBuildNumberOnceHoweverOftenShown) {
    OpenSignedIn();
    const std::string expected = platform::Localization::Get(Strings::AboutUs_Text) + " Version " + std::to_string(Build);
    // The second round catches a page that adds the number to the text it already shows, which
    // would then read "Version" twice.
    for (int i = 0; i < 2; ++i) {
        Navigate(ScreenName::AboutUs, ScreenName::Help);
        EXPECT_EQ(ScreenOf<AboutUs>(ScreenName::AboutUs)->_text->text(), expected);
    }
}

// Where the form and its confirmation lead back to depends on where the form was opened from.
TEST_F(HelpPages, FeedbackReturnsWhereItWasOpenedFrom) {
    struct Case {
        ScreenName from;
        ScreenName back;
        ScreenName sentPrevious;
    };
    // Opened from Rate, the form's back and the confirmation's return button both lead to Home,
    // and the confirmation is given Rate as its previous screen. From Help or the deletion warning
    // both lead to Help, and the confirmation is given Feedback.
    const Case cases[] = {
        {ScreenName::Rate, ScreenName::Home, ScreenName::Rate},
        {ScreenName::Help, ScreenName::Help, ScreenName::Feedback},
        {ScreenName::DeleteAccountWarning, ScreenName::Help, ScreenName::Feedback},
    };
    OpenSignedIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(ScreenNames::Name(c.from));
        Navigate(ScreenName::Feedback, c.from);
        Form()->OnBackClicked();
        Step();
        EXPECT_EQ(Current(), c.back);
        if (c.back == ScreenName::Home) {
            EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::Feedback);
        }
        // Going back has left the form, so it is opened again from the same place to try the
        // sending path.
        Navigate(ScreenName::Feedback, c.from);
        SendFeedback("More stretches for the back, please");
        ASSERT_EQ(Current(), ScreenName::FeedbackSent);
        EXPECT_EQ(_signals.back().PreviousScreenName, c.sentPrevious);
        auto* sent = ScreenOf<FeedbackSent>(ScreenName::FeedbackSent);
        sent->OnBackClicked();
        Step();
        // Back does nothing on the confirmation; its return button is the way out.
        EXPECT_EQ(Current(), ScreenName::FeedbackSent);
        Tap(sent->_returnButton.Get());
        EXPECT_EQ(Current(), c.back);
    }
    EXPECT_THAT(LastBody(Server(), "POST", "/api/feedback"), HasSubstr("More stretches for the back, please"));
}

TEST_F(HelpPages, FeedbackRefusesAnEmptyTextAndShowsABackEndError) {
    OpenSignedIn();
    Navigate(ScreenName::Feedback, ScreenName::Help);
    // The empty text is stopped in the form: a label explains it and no request is counted.
    SendFeedback("");
    EXPECT_EQ(Form()->_feedbackValidationLabel->text(), platform::Localization::Get("ValidationStrings/FeedbackEmpty"));
    EXPECT_EQ(Requests("POST", "/api/feedback"), 0);
    EXPECT_EQ(Current(), ScreenName::Feedback);

    Server().Route("POST", "/api/feedback", ErrorAnswer("500", "Not now"));
    SendFeedback("Hello");
    // The label from the first attempt must be gone, as this failure is reported in the popup
    // instead.
    EXPECT_EQ(Form()->_feedbackValidationLabel->text(), "");
    EXPECT_EQ(Current(), ScreenName::Feedback);
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "Not now");
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    EXPECT_TRUE(Form()->_submitButton->IsInteractable());
    EXPECT_FALSE(OverlayShown(Form()));
}

TEST_F(HelpPages, FeedbackWithoutAnAnswerMakesSubmitUsableAfterThirtySeconds) {
    testsupport::AnswerGate gate;
    // The gate keeps the answer back, so the request stays open while simulated time runs on.
    Server().Route("POST", "/api/feedback", gate.Hold(loopback::Answer::Json("{}")));
    OpenSignedIn();
    Navigate(ScreenName::Feedback, ScreenName::Help);
    Form()->_feedback->SetText("Hello");
    Form()->_submitButton->Click();
    // Time is stepped by hand because the answer is being withheld. Half a second takes the press
    // past its bounce, and the wait that follows makes sure the request has reached the server
    // before the lock is checked.
    for (float t = 0; t < 0.5f; t += platform::Engine::DefaultStep) Step();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return gate.Held() == 1; }));
    EXPECT_FALSE(Form()->_submitButton->IsInteractable());
    // About 29 s into the wait the button must still be locked; the further 1.5 s lead past the 30
    // s limit, when it is freed and the slow-internet error is set.
    for (float t = 0; t < 29.0f; t += platform::Engine::DefaultStep) Step();
    EXPECT_FALSE(Form()->_submitButton->IsInteractable());
    for (float t = 0; t < 1.5f; t += platform::Engine::DefaultStep) Step();
    EXPECT_TRUE(Form()->_submitButton->IsInteractable());
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::SlowInternet);
    // Lets the held answer go, so the request is not left open when the test ends.
    gate.Release();
}

TEST_F(HelpPages, CancellingTheDeletionSheetLeavesForHome) {
    OpenSignedIn();
    OpenHelp();
    Tap(HelpMenu()->_deleteAccountButton.Get());
    auto sheet = LastSheet();
    // Both the sheet and its callback are checked, as the test goes on to call it directly.
    ASSERT_TRUE(sheet && sheet->CancelCallback);
    EXPECT_EQ(sheet->SheetType, SheetType::DeleteAccountSheet);
    sheet->CancelCallback();
    Step();
    EXPECT_EQ(Current(), ScreenName::Home);
    // The move to Home names Help as its previous screen, and the request count below shows that
    // cancelling deletes nothing.
    EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::Help);
    EXPECT_EQ(Requests("POST", "/api/delete_logout_user"), 0);
}

TEST_F(HelpPages, ADeletedAccountLeavesTheNextStartSignedOut) {
    OpenSignedIn();
    // The address and id are put in place before the deletion: both must turn up in the request's
    // body, and both the profile's and the stored address must be cleared afterwards.
    platform::PlayerPrefs::SetString(Strings::PreviousEmail, "ana@example.com");
    Get<ProfileData>()->email = "ana@example.com";
    Get<ProfileData>()->user_id = 1003;
    OpenHelp();
    Tap(HelpMenu()->_deleteAccountButton.Get());
    ASSERT_TRUE(LastSheet() && LastSheet()->ConfirmCallback);
    LastSheet()->ConfirmCallback();
    Settle();
    const std::string body = LastBody(Server(), "POST", "/api/delete_logout_user");
    EXPECT_THAT(body, HasSubstr("ana@example.com"));
    EXPECT_THAT(body, HasSubstr("1003"));
    EXPECT_EQ(Current(), ScreenName::Login);
    EXPECT_FALSE(OverlayShown(HelpMenu()));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::DoneLogin));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(Strings::PreviousEmail));
    EXPECT_FALSE(platform::SecureStore::Has(Strings::Token));
    EXPECT_EQ(Get<ProfileData>()->email, "");
    // The sign-out's own answer, coming after, moves nobody.
    Navigate(ScreenName::Signup, ScreenName::Login);
    Settle();
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), ScreenName::Signup);
    // The next start finds no sign-in to restore.
    EXPECT_FALSE(Get<AccountHandler>()->IsLoggedIn());
}

TEST_F(HelpPages, AFailedDeletionKeepsTheUserSignedInAndSaysWhy) {
    Server().Route("POST", "/api/delete_logout_user", ErrorAnswer("403", "Not allowed"));
    OpenSignedIn();
    OpenHelp();
    // Calls the deletion directly and so skips the sheet, which the tests above go through.
    HelpMenu()->DeleteAccount();
    Settle();
    EXPECT_EQ(Current(), ScreenName::Help);
    ASSERT_TRUE(Error()->IsUp());
    EXPECT_EQ(Error()->Message(), "Not allowed");
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    EXPECT_TRUE(platform::PlayerPrefs::HasKey(Strings::DoneLogin));
    EXPECT_TRUE(platform::SecureStore::Has(Strings::Token));
    // A failed deletion must not go on to sign the user out, so no logout request may follow it.
    EXPECT_EQ(Requests("POST", "/api/logout"), 0);
    EXPECT_FALSE(OverlayShown(HelpMenu()));
}

TEST_F(HelpPages, TheOlderDeletionPopupsRunTheOpenersConfirm) {
    OpenSignedIn();
    int confirmed = 0;
    GoToScreenSignal signal;
    signal.ScreenName = ScreenName::DeleteAccountWarning;
    signal.IsPopup = signal.IsForced = true;
    // The opener's callback has to travel from the warning to the confirmation, since OK there is
    // what finally runs it.
    signal.ConfirmCallback = [&confirmed] { ++confirmed; };
    Bus().Fire(signal);
    RunSeconds(0.7f);
    auto* warning = ScreenOf<DeleteAccountWarning>(ScreenName::DeleteAccountWarning);
    warning->_yesButton->Click();
    RunSeconds(1.0f);
    ASSERT_EQ(Current(), ScreenName::DeleteAccountConfirmation);
    auto* confirmation = ScreenOf<DeleteAccountConfirmation>(ScreenName::DeleteAccountConfirmation);
    confirmation->OnOkClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(confirmation->IsActive);

    // The same signal is fired again, this time to answer no. The count must stay at 1, which
    // shows that declining does not run the callback.
    Bus().Fire(signal);
    RunSeconds(0.7f);
    warning->_noButton->Click();
    RunSeconds(1.0f);
    EXPECT_EQ(Current(), ScreenName::Home);
    EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::DeleteAccountWarning);
    EXPECT_EQ(confirmed, 1);
}

} // namespace
