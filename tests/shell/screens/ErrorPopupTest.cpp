/*
 * Drives the shared popups inside the real main scene and reads back what a user would see. The
 * error tests open the popup with ShowError from the home probe, compare the visible parts and
 * labels, then press a button and count callback runs. Timing matters: some presses act at once
 * and others only after the bounce, so several tests look both right after the press and again
 * after AfterBounce. One fixture puts a loopback server behind the resend button to follow it to
 * its request. The later tests treat the info, birthday and push-notification popups the same way.
 */
#include "PopupsFixture.h"

#include <filesystem>
#include <fstream>

#include "backend/ABTestingData.h"
#include "backend/AccountHandler.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TempCache.h"
#include "shell/effects/ButtonEffect.h"
#include "support/PumpUntil.h"

#include "shell/screens/BlurHelper.h"
#include "shell/model/Strings.h"

namespace {

// One row of the table: after the name come four inputs for ShowError, then what the popup must
// look like. A null string means its check is skipped, not that the part is hidden.
struct ErrorCase {
    const char* name;
    const char* message;
    ErrorTypes type;
    bool newDesign;
    bool withCallback;
    // What shows.
    int ruvi; // -1: none
    // Compared for the new design only; the old-design rows leave all three false.
    bool connectionTexts, pointsTexts, messageNew;
    // In the new design tryAgain only decides whether the button is pressed, because the test
    // expects that button to show in every such row. resend and close are compared for the old
    // design alone.
    bool tryAgain, resend, close;
    const char* header;       // key of the header shown, or nullptr
    const char* shownText;    // what the message label shows (already translated)
    const char* tryAgainLabel; // key, old design
    // Read only where tryAgain is true. PointsNotSent and StrengtheningOnlyCloses have false here
    // because they pass no callback: the press just closes the popup.
    bool tryAgainRunsCallback;
};

// In the old design the message can outweigh the type. BackendValidation with "Routine/Error819"
// offers to adjust filters, while the same type with "Server says no" has only a close button.
// Likewise Timeout gives "Common/TRY AGAIN" for "Timed out" but "ErrorPopup/AdjustFilters" for the
// strengthening message. A new row for such a message should therefore vary the text as well as
// the type.
const ErrorCase ErrorCases[] = {
    {"SlowConnection", "ErrorPopup/ConnectionTimeout", ErrorTypes::SlowInternet, true, true, 0, true, false, true,
     true, false, false, "ErrorPopup/SlowInteret", "ErrorPopup/SlowInteretText", nullptr, true},
    {"NoConnection", "anything", ErrorTypes::NoInternet, true, true, 1, true, false, true, true, false, false,
     "TimeoutPopup/No internet connection", "ErrorPopup/NoInternetText", nullptr, true},
    {"PointsNotSent", "anything", ErrorTypes::PointsNotSent, true, false, 2, false, true, false, true, false, false,
     nullptr, nullptr, nullptr, false},
    {"NewDesignWithoutOwnLayoutShowsTheMessage", "Server says no", ErrorTypes::BackendValidation, true, true, -1,
     false, false, true, true, false, false, nullptr, "Server says no", nullptr, true},
    {"FilterCodeOffersToAdjustFilters", "Routine/Error819", ErrorTypes::BackendValidation, false, true, -1, false,
     false, false, true, false, false, "Common/Whoops", "Routine/Error819", "ErrorPopup/AdjustFilters", true},
    {"PlainMessageHasOnlyClose", "Server says no", ErrorTypes::BackendValidation, false, true, -1, false, false,
     false, false, false, true, "Common/Whoops", "Server says no", nullptr, false},
    {"ResendEmail", "Verify/Mail", ErrorTypes::ResendEmail, false, true, -1, false, false, false, false, true, false,
     "Common/Verification", "Verify/Mail", nullptr, false},
    {"StrengtheningOnlyCloses", "InfoPopup/Strengthening", ErrorTypes::Timeout, false, false, -1, false, false, false,
     true, false, false, "Common/Whoops", "InfoPopup/Strengthening", "ErrorPopup/AdjustFilters", false},
    {"TimeoutRetries", "Timed out", ErrorTypes::Timeout, false, true, -1, false, false, false, true, false, false,
     "Common/Whoops", "Timed out", "Common/TRY AGAIN", true},
};

class ErrorPopupTable : public PopupsFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Opens the popup as the row says, checks the parts of the chosen design, then presses try again
// where the row offers it.
TEST_P(ErrorPopupTable, ShowsThePartsOfItsKindAndTryAgainRunsTheCallbackWhereOffered) {
    const auto& c = GetParam();
    int calls = 0;
    ScreenBase::Action callback;
    // Without this assignment the action stays empty, so those rows also prove that try again
    // copes with having nothing to run.
    if (c.withCallback) callback = [&] { ++calls; };
    home->ShowError(c.message, c.type, callback, c.newDesign);
    auto* popup = Error();
    ASSERT_TRUE(popup->IsUp());

    EXPECT_EQ(Shows(popup->NewDesign()), c.newDesign);
    EXPECT_EQ(Shows(popup->OldDesign()), !c.newDesign);
    // The index is compared with ruvi, so -1 matches none of 0 to 2 and all three pictures must be
    // hidden, while 1 demands the middle one alone.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shows(popup->RuviImage(i)), c.ruvi == i) << "picture " << i;
    // Each design has its own labels; the text checks further down must read those of the design
    // on show.
    platform::Text* header = c.newDesign ? popup->HeaderLabelNew() : popup->HeaderLabel();
    platform::Text* message = c.newDesign ? popup->MessageLabelNew() : popup->MessageLabel();
    if (c.newDesign) {
        // The new header belongs to the two connection kinds. A row such as
        // NewDesignWithoutOwnLayoutShowsTheMessage expects it hidden, which is why its header key
        // is null.
        EXPECT_EQ(Shows(popup->HeaderLabelNew()), c.connectionTexts);
        EXPECT_EQ(Shows(popup->NoWiFiIcon()), c.connectionTexts);
        EXPECT_EQ(Shows(popup->PointsNotSentTitle()), c.pointsTexts);
        EXPECT_EQ(Shows(popup->PointsNotSentText()), c.pointsTexts);
        EXPECT_EQ(Shows(popup->MessageLabelNew()), c.messageNew);
        EXPECT_TRUE(Shows(popup->TryAgainNewButton()));
        if (c.pointsTexts) {
            EXPECT_EQ(popup->PointsNotSentTitle()->text(), T("PointsNotSent/Title"));
            EXPECT_EQ(popup->PointsNotSentText()->text(), T("PointsNotSent/Text"));
        }
    } else {
        EXPECT_EQ(Shows(popup->TryAgainButton()), c.tryAgain);
        EXPECT_EQ(Shows(popup->ResendButton()), c.resend);
        EXPECT_EQ(Shows(popup->CloseButton()), c.close);
        if (c.tryAgainLabel) {
            EXPECT_EQ(popup->TryAgainLabel()->text(), T(c.tryAgainLabel));
        }
    }
    if (c.header) {
        EXPECT_EQ(header->text(), T(c.header));
    }
    if (c.shownText) {
        // A slash marks a translation key: "Routine/Error819" is looked up through T, while
        // "Server says no" has none and must appear word for word.
        const std::string shown = std::string(c.shownText).find('/') != std::string::npos ? T(c.shownText) : c.shownText;
        EXPECT_EQ(message->text(), shown);
    }

    if (c.tryAgain) {
        // The handlers are called directly here, one per design; the tests below go through the
        // button's Click.
        if (c.newDesign)
            popup->OnTryAgainNew();
        else
            popup->OnTryAgain();
        // The press must not close the popup in the same call. Only after AfterBounce has run its
        // 0.4 s may it be down and the callback counted.
        EXPECT_TRUE(popup->IsUp()) << "closes after the bounce";
        AfterBounce();
        EXPECT_FALSE(popup->IsUp());
        EXPECT_EQ(calls, c.tryAgainRunsCallback ? 1 : 0);
    }
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ErrorPopupTable, ::testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both calls reach the same popup without a close in between. The picture moves from index 0
// (slow) to 1 (no connection), and the one press runs only the second callback, so a stale action
// can't fire for an error no longer shown.
TEST_F(PopupsFixture, ASecondShowErrorReplacesTheCallback) {
    int first = 0, second = 0;
    home->ShowError(ScreenBase::ConnectionTimeoutMessage, ErrorTypes::SlowInternet, [&] { ++first; }, true);
    home->ShowError(ScreenBase::ConnectionTimeoutMessage, ErrorTypes::NoInternet, [&] { ++second; }, true);
    EXPECT_TRUE(Shows(Error()->RuviImage(1)));
    EXPECT_FALSE(Shows(Error()->RuviImage(0)));
    Error()->OnTryAgainNew();
    AfterBounce();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupsFixture, OldDesignFilterCodeClearsTheBackdropOnTryAgain) {
    auto* blur = BlurHelper::BlurInstance.Get();
    home->ShowError("Routine/Error829", ErrorTypes::BackendValidation, [] {}, false);
    // The backdrop is captured at the end of the frame, so one frame must pass before there is a
    // picture to look for.
    Step();
    EXPECT_TRUE(blur->HasPicture()) << "the old design captures the screen behind it";
    Error()->TryAgainButton()->Click();
    AfterBounce();
    EXPECT_FALSE(blur->HasPicture());
}

// In contrast to try again, these two buttons close the popup within the click itself. The wait
// afterwards gives a callback delayed by the bounce time to show up, so a count of 0 means it was
// dropped and not merely late.
TEST_F(PopupsFixture, CloseAndResendCloseWithoutRunningTheCallback) {
    for (ErrorTypes type : {ErrorTypes::BackendValidation, ErrorTypes::ResendEmail}) {
        int calls = 0;
        home->ShowError("Something", type, [&] { ++calls; }, false);
        // Matches the table: ResendEmail shows only the resend button and a plain backend message
        // only the close button.
        platform::Button* button = type == ErrorTypes::ResendEmail ? Error()->ResendButton() : Error()->CloseButton();
        ASSERT_TRUE(button->Click());
        EXPECT_FALSE(Error()->IsUp());
        AfterBounce();
        EXPECT_EQ(calls, 0);
    }
}

// The account connector on a loopback back end behind the resend button.
class ErrorPopupResend : public PopupsFixture {
protected:
    // Adds the account connector and the A/B testing record to the bindings shared by connector
    // fixtures.
    class Installer : public ConnectorRecordsInstaller {
    public:
        void InstallBindings(platform::DiContainer& container) override {
            ConnectorRecordsInstaller::InstallBindings(container);
            container.BindSingle<ABTestingData>();
            container.BindSingle<AccountHandler>();
        }
    };
    void SetUp() override {
        PopupsFixture::SetUp();
        // Has to follow the base SetUp, which starts by resetting the process-wide HTTP state; an
        // address set earlier would be lost.
        HttpData::URL = _server.BaseUrl();
    }
    // Called from PopupsFixture::SetUp before the scene opens. OpenMainScene then finds the
    // project container built and keeps this one instead of installing the framework's smaller
    // set.
    void BuildServices() override {
        Installer installer;
        ProjectContext::Build(installer);
    }
    // As a member it is constructed before SetUp runs, so its base address can be read there.
    loopback::Server _server;
};

TEST_F(ErrorPopupResend, ResendSendsTheVerificationMailAgainAndCloses) {
    // The mail address is taken from the stored login, not from the popup, so it must be in place
    // before the click.
    platform::PlayerPrefs::SetString(Strings::EmailLogin, "someone@example.org");
    home->ShowError("Verify/Mail", ErrorTypes::ResendEmail, false);
    ASSERT_TRUE(Error()->ResendButton()->Click());
    EXPECT_FALSE(Error()->IsUp());
    // The request travels over a real loopback connection, so the test waits for its arrival
    // instead of counting frames. The assertion also protects the [0] below from an empty list.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !_server.RequestsTo("POST", "/api/resend_verify_email").empty(); }));
    EXPECT_NE(_server.RequestsTo("POST", "/api/resend_verify_email")[0].Body.find("someone@example.org"),
              std::string::npos);
}

// ---- Popup screens ----

TEST_F(PopupsFixture, InfoPopupShowsTranslationsAndHidesAMissingHeader) {
    // The type is given because ScreenOf looks for a ProbeScreen by default, and this view carries
    // the real popup.
    auto* info = ScreenOf<InfoPopup>(ScreenName::InfoPopup);
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "HappyBirthday/Title", "HappyBirthday/Text");
    EXPECT_TRUE(Shows(info->Header()));
    EXPECT_EQ(info->Header()->text(), T("HappyBirthday/Title"));
    EXPECT_EQ(info->Text()->text(), T("HappyBirthday/Text"));

    // With a single string there is no header. The popup was showing one a moment ago, so this
    // also proves that the old header is hidden on reuse.
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "A plain text");
    EXPECT_FALSE(Shows(info->Header()));
    EXPECT_EQ(info->Text()->text(), "A plain text");
}

// The header is bound to its key: a change of language while the popup is up shows in it; the text
// was put in once.
TEST_F(PopupsFixture, InfoPopupHeaderFollowsALanguageChangeWhileUp) {
    auto* info = ScreenOf<InfoPopup>(ScreenName::InfoPopup);
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "HappyBirthday/Title", "HappyBirthday/Text");
    // Kept from before the switch, to compare against the text label afterwards.
    const std::string text = info->Text()->text();
    ASSERT_EQ(info->Header()->text(), T("HappyBirthday/Title"));

    // A Spanish table next to the English one already read.
    const auto root = platform::TempCache::Folder() / "info-popup-language";
    std::filesystem::create_directories(root / "localization");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // language is switched. It translates the title only.
    std::ofstream(root / "localization" / "es.json") << R"({"HappyBirthday/Title": "Feliz cumple"})";
    // The root must move before the language is set, or the Spanish table would be looked for in
    // the old folder.
    platform::Content::SetRoot(root);
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("Spanish"));

    EXPECT_EQ(info->Header()->text(), "Feliz cumple");
    EXPECT_EQ(info->Text()->text(), text);
}

// When the pop-in ends, OK becomes tappable, and its shine starts again from rest 0.45 s later.
TEST_F(PopupsFixture, InfoPopupRestartsTheOkShineFromRestAfterThePopIn) {
    auto* info = ScreenOf<InfoPopup>(ScreenName::InfoPopup);
    auto* shine = info->OkButton()->GetComponent<ButtonEffect>();
    ASSERT_NE(shine, nullptr);
    platform::Transform* image = shine->image();
    ASSERT_NE(image, nullptr);
    intro->ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "Text");
    // 0.7 is neither the rest width 0 nor the full width 1, so a leftover from the cut-off sweep
    // can't pass for either.
    image->SetLocalScale(glm::vec3(0.7f, 1.0f, 1.0f)); // a sweep cut off half-way

    ASSERT_TRUE(platform::Engine::RunUntil([&] { return info->OkButton()->interactable(); }, 200));
    Step();
    EXPECT_FLOAT_EQ(image->localScale().x, 0.0f) << "the rest look first";
    // 0.4 s is still short of the 0.45 s pause. The next 0.6 s bring the total to 1.0 s, past the
    // 0.95 s at which the sweep is fully widened.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(image->localScale().x, 0.0f) << "still resting 0.4 s after the pop-in";
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->localScale().x, 1.0f) << "widened by 0.45 s + 0.5 s";
}

TEST_F(PopupsFixture, InfoPopupCancelRunsAtOnceAndOkAfterTheBounce) {
    auto* info = ScreenOf<InfoPopup>(ScreenName::InfoPopup);
    int confirmed = 0, cancelled = 0;
    intro->ShowPopup(ScreenName::InfoPopup, [&] { ++confirmed; }, [&] { ++cancelled; }, "Text");
    // Cancel runs its callback and hides the popup inside the call, with no frame stepped.
    info->OnCancelCallback();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(info->IsActive);
    EXPECT_FALSE(info->IsShown());

    intro->ShowPopup(ScreenName::InfoPopup, [&] { ++confirmed; }, [&] { ++cancelled; }, "Text");
    RunSeconds(0.6f); // the pop-in makes OK tappable
    ASSERT_TRUE(info->OkButton()->Click());
    // OK defers its callback to the end of the bounce. The cancelled count stays at the 1 from the
    // first opening, so OK does not run both.
    EXPECT_EQ(confirmed, 0);
    AfterBounce();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(info->IsShown());
}

TEST_F(PopupsFixture, HappyBirthdayOkRunsItsCallbackThenGoesHome) {
    auto* birthday = ScreenOf<HappyBirthday>(ScreenName::HappyBirthday);
    // 99 can't be a real count here: if the callback does not run, the comparison with 0 fails.
    std::size_t homeShowsAtCallback = 99;
    intro->ShowPopup(ScreenName::HappyBirthday, [&] { homeShowsAtCallback = home->Named.size(); }, nullptr, "");
    birthday->OkButton()->Click();
    AfterBounce();
    // Zero shows at callback time means the callback came first and the navigation to home second;
    // the single entry checked next is that navigation.
    EXPECT_EQ(homeShowsAtCallback, 0u);
    ASSERT_EQ(home->Named.size(), 1u);
    EXPECT_EQ(home->Named[0].PreviousScreenName, ScreenName::HappyBirthday);
    EXPECT_FALSE(birthday->IsShown());
}

TEST_F(PopupsFixture, PushNotificationsPopupButtonsRunTheirOwnCallback) {
    auto* popup = ScreenOf<PushNotificationsPopup>(ScreenName::PushNotificationsPopup);
    int confirmed = 0, cancelled = 0;
    // Reopens the popup with the same two counters, so the totals at the end cover all three
    // presses.
    auto open = [&] { intro->ShowPopup(ScreenName::PushNotificationsPopup, [&] { ++confirmed; }, [&] { ++cancelled; }, ""); };
    open();
    popup->OkButton()->Click();
    AfterBounce();
    open();
    popup->CancelButton()->Click();
    open();
    // Close runs neither callback: after OK, cancel and close both counters stand at 1.
    popup->CloseButton()->Click();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->IsActive);
}

} // namespace
