/*
 * Opens the shared popups, the sheets and the guide overlay over the home screen and checks that
 * each listed way of closing them leaves home active with its button reachable. Input goes through
 * text display commands, so a tap on a covered button is refused as it would be in the app. Each
 * row of WaysOut says how to open a view and which button leaves it, and EveryWayOut runs once per
 * row. A separate test covers callbacks that navigate or open another popup while the first is
 * closing.
 */
#include "shell/screens/PopupsFixture.h"

#include "backend/ChibiRuviData.h"
#include "home/ChibiRuviScreen.h"
#include "platform/console/TextDisplay.h"
#include "shell/screens/ViewBuilder.h"
#include "support/AppScreenGroups.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The guide overlay's flows, besides the shared popups' services.
class GuideServicesInstaller : public ShellServicesInstaller {
public:
    void InstallBindings(platform::DiContainer& container) override {
        ShellServicesInstaller::InstallBindings(container);
        container.BindSingle<ChibiRuviData>();
    }
};

// Ties the flow built in SetUp to the guide rows below, which pass this id as text when they open
// the overlay.
constexpr int GuideFlow = 5;

// The real popups, sheet and guide overlay over a screen with a button of its own, driven through
// the text display as the app wires it.
class PopupWaysOut : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // Lets the display ask the screens which view lies over another; the covered marks and
        // refused taps checked below depend on it.
        platform::TextDisplay::CoveredBy = [](const platform::GameObject& view) { return ScreenBase::CoveringView(view); };
        // Gives home a button of its own, so there is something to tap underneath each popup.
        ViewBuilder::BouncyButton("Start", home->gameObject());
        intro->GoToScreen(ScreenName::Home);
        ChibiRuviPhr phrase;
        phrase.text_1 = "Tap next";
        phrase.mouth = "ChibiRuvi_MouthOpen";
        phrase.account_type = 1;
        // The option button gives the guide a second way out besides Next. As the flow has a
        // single phrase, Next ends it at once.
        phrase.optBtn = 1;
        phrase.optBtnTxt = "skip";
        ChibiRuviMsg flow;
        flow.chibi_flow_id = GuideFlow;
        flow.screen = "Home";
        flow.phrases = {phrase};
        ProjectContext::Container().Resolve<ChibiRuviData>()->messages = {flow};
    }
    void BuildServices() override {
        // The guide overlay is registered before the services are built, in addition to what the
        // popups fixture provides.
        testsupport::RegisterScreens({ScreenName::ChibiRuvi});
        GuideServicesInstaller installer;
        ProjectContext::Build(installer);
    }

    platform::TextCommandResult Run(const std::string& command) { return display.Execute(command); }
    std::string HomeShown() {
        auto rendering = platform::TextDisplay::RenderView("Home");
        // A hidden home gives a readable placeholder instead of an empty optional, so the text
        // searches fail with a useful message.
        return rendering ? *rendering : std::string("(Home not shown)");
    }

    // Declared before display, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the stream outlives its user.
    std::ostringstream out;
    platform::TextDisplay display{out};
};

// One row of the table: a view to open over home and the button that must close it again.
struct WayOut {
    const char* name;
    std::function<void(ScreenBase& opener)> open;
    const char* view;   // the popup's view on the display
    const char* button; // the way out
    bool deactivates;   // the popup leaves the screen below inactive while it is up
};

// Passes no callbacks, so what happens after the close is decided by the sheet alone.
void Sheet(ScreenBase& opener, SheetType type) { opener.ShowSheet(type, nullptr, nullptr); }

// The names become test names, so they must be unique and hold only letters, digits or
// underscores. The info popup is left by Ok when it gets a header and a text, and by Cancel when
// it gets a single string. The error popup and the guide are the views that leave home active
// beneath them.
const WayOut WaysOut[] = {
    {"InfoOk", [](ScreenBase& s) { s.ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "Common/Whoops", "Text"); },
     "InfoPopup", "Ok", true},
    {"InfoCancel", [](ScreenBase& s) { s.ShowPopup(ScreenName::InfoPopup, nullptr, nullptr, "Text"); }, "InfoPopup",
     "Cancel", true},
    {"ErrorClose", [](ScreenBase& s) { s.ShowError("Something failed", ErrorTypes::BackendValidation, false); },
     "ErrorPopup", "Close", false},
    {"ErrorTryAgain", [](ScreenBase& s) { s.ShowError(ScreenBase::ConnectionTimeoutMessage, ErrorTypes::SlowInternet, true); },
     "ErrorPopup", "TryAgain", false},
    {"BirthdaySheet", [](ScreenBase& s) { Sheet(s, SheetType::HappyBirthdaySheet); }, "Sheet", "Ok", true},
    {"MountainSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::MountainSheetPremium); }, "Sheet", "Ok", true},
    {"MountainSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::MountainSheetPremium); }, "Sheet", "NotNow", true},
    {"VersionAvailableSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::VersionAvailableSheet); }, "Sheet",
     "NotNow", true},
    {"JointsInfoSheet", [](ScreenBase& s) { Sheet(s, SheetType::JointsInfoSheet); }, "Sheet", "Ok", true},
    {"PosesInfoSheet", [](ScreenBase& s) { Sheet(s, SheetType::PosesInfoSheet); }, "Sheet", "Ok", true},
    {"DeleteAccountSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::DeleteAccountSheet); }, "Sheet", "Ok", true},
    {"DeleteAccountSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::DeleteAccountSheet); }, "Sheet", "NotNow", true},
    {"PushSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::PushNotificationsSheet); }, "Sheet", "Ok", true},
    {"PushSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::PushNotificationsSheet); }, "Sheet", "NotNow", true},
    {"HealthSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::HealthSheet); }, "Sheet", "Ok", true},
    {"HealthSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::HealthSheet); }, "Sheet", "NotNow", true},
    {"OnboardingSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::OnboardingSheet); }, "Sheet", "Ok", true},
    {"OnboardingSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::OnboardingSheet); }, "Sheet", "NotNow", true},
    {"ReminderSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::FriendlyReminder); }, "Sheet", "Ok", true},
    {"ReminderSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::FriendlyReminder); }, "Sheet", "NotNow", true},
    {"GoalSheetOk", [](ScreenBase& s) { Sheet(s, SheetType::GoalReached); }, "Sheet", "Ok", true},
    {"GoalSheetNotNow", [](ScreenBase& s) { Sheet(s, SheetType::GoalReached); }, "Sheet", "NotNow", true},
    {"GuideNext", [](ScreenBase& s) { s.ShowPopup(ScreenName::ChibiRuvi, nullptr, nullptr, std::to_string(GuideFlow), ""); },
     "ChibiRuvi", "Next", false},
    {"GuideOption", [](ScreenBase& s) { s.ShowPopup(ScreenName::ChibiRuvi, nullptr, nullptr, std::to_string(GuideFlow), ""); },
     "ChibiRuvi", "Option", false},
};

class EveryWayOut : public PopupWaysOut, public ::testing::WithParamInterface<WayOut> {};

TEST_P(EveryWayOut, LeavesTheScreenBelowActiveAndItsButtonsUncovered) {
    const WayOut& c = GetParam();
    c.open(*home);
    // Past pop-in animations and the guide's phrase settling.
    RunSeconds(ChibiRuviScreen::PhraseSettle + 0.1f);
    EXPECT_EQ(home->IsActive, !c.deactivates);
    // Expected for every row, including those where home stays active: being covered does not
    // depend on the screen being inactive.
    EXPECT_NE(HomeShown().find("[Start] \"Start\" (covered)"), std::string::npos) << HomeShown();
    const auto covered = Run("tap Home/Start");
    EXPECT_FALSE(covered.Ok);
    EXPECT_EQ(covered.Message, std::string("\"Home/Start\" is covered by ") + c.view);

    // For the row BirthdaySheet this runs "tap Sheet/Ok".
    const auto tapped = Run(std::string("tap ") + c.view + "/" + c.button);
    ASSERT_TRUE(tapped.Ok) << tapped.Message;
    // The view closes only after the button's bounce, so its state is read afterwards.
    AfterBounce();
    EXPECT_FALSE(platform::TextDisplay::IsShown(c.view)) << "the way out closes it";
    EXPECT_TRUE(home->IsActive);
    EXPECT_TRUE(home->IsShown());
    // The line break directly after the label proves that the "(covered)" mark is gone.
    EXPECT_NE(HomeShown().find("[Start] \"Start\"\n"), std::string::npos) << HomeShown();
    EXPECT_TRUE(Run("tap Home/Start").Ok);
}

INSTANTIATE_TEST_SUITE_P(Popups, EveryWayOut, ::testing::ValuesIn(WaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

// A callback that navigates wins over the screen below; one that opens a second popup hands the
// screen below on to it.
TEST_F(PopupWaysOut, CallbacksThatNavigateOrOpenAnotherPopupDecideWhatIsActiveAfterTheClose) {
    auto* login = ScreenOf(ScreenName::Login);
    // The callback navigates while the sheet closes, so the close must not hand input back to
    // home.
    home->ShowSheet(SheetType::HealthSheet, [this] { home->GoToScreen(ScreenName::Login); }, nullptr);
    ASSERT_TRUE(Run("tap Sheet/Ok").Ok);
    AfterBounce();
    EXPECT_TRUE(login->IsActive);
    EXPECT_TRUE(login->IsShown());
    EXPECT_FALSE(home->IsActive);
    EXPECT_FALSE(home->IsShown()) << "the old screen stays hidden";
    EXPECT_FALSE(platform::TextDisplay::IsShown("Sheet"));

    login->GoToScreen(ScreenName::Home);
    // Only the cancel callback is set here, and it opens a sheet while the info popup is still on
    // its way out.
    home->ShowPopup(
        ScreenName::InfoPopup, nullptr,
        [this] { home->ShowSheet(SheetType::JointsInfoSheet, nullptr, nullptr); }, "Text");
    ASSERT_TRUE(Run("tap InfoPopup/Cancel").Ok);
    // Closing the first popup must not reactivate home, because the new sheet now lies over it;
    // home gets its input back only when that sheet closes.
    EXPECT_FALSE(home->IsActive) << "the sheet the callback opened is over it";
    EXPECT_TRUE(Run("show Sheet").Ok);
    EXPECT_FALSE(Run("tap Home/Start").Ok);
    ASSERT_TRUE(Run("tap Sheet/Ok").Ok);
    AfterBounce();
    EXPECT_TRUE(home->IsActive);
    // Login was left for home above, so closing the last sheet must reactivate home alone.
    EXPECT_FALSE(login->IsActive);
}

} // namespace
