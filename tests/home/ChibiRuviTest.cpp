/*
 * Plays guide flows over the home screen and checks which flows open, which phrase is shown and
 * when the tab bar is locked. Open puts flows straight into the shared guide data, and Enter then
 * starts the home chain that plays the forced flows and afterwards the home messages. Each opening
 * of the overlay is a signal whose header holds the flow id, so the recorded signals give the
 * playing order. Flows already finished for good are remembered in a list stored per email, which
 * tests fill beforehand or read afterwards. Most steps need settled frames or elapsed seconds
 * before their result can be read.
 */
#include "HomeFixture.h"

#include "backend/ChallengeData.h"
#include "backend/RoutineData.h"
#include "home/BallonAnimation.h"
#include "home/ChibiRuviScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/screens/ScreenHooks.h"
#include "shell/screens/ViewBuilder.h"

#include "shell/model/CloudFolders.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

using namespace homescreen;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A timeout of 0 keeps the phrase until it is tapped; a positive one is in seconds.
ChibiRuviPhr Phrase(const std::string& text, int timeout = 0) {
    ChibiRuviPhr phrase;
    phrase.text_1 = text;
    phrase.mouth = "ChibiRuvi_MouthOpen";
    phrase.timeout = timeout;
    phrase.account_type = 1;
    return phrase;
}

// Without phrases the flow gets a single one reading "flow" and its id, so the balloon text tells
// which flow is playing. The account type is written to the first phrase and replaces whatever
// that phrase carried; front() is valid because the list is never empty by then.
ChibiRuviMsg Flow(int id, const std::string& screen, bool forced, std::vector<ChibiRuviPhr> phrases = {},
                  int accountType = 1) {
    ChibiRuviMsg flow;
    flow.chibi_flow_id = id;
    flow.screen = screen;
    flow.forced = forced;
    flow.phrases = phrases.empty() ? std::vector<ChibiRuviPhr>{Phrase("flow " + std::to_string(id))} : phrases;
    flow.phrases.front().account_type = accountType;
    return flow;
}

// The home screen and the guide's overlay on the real main scene; the flows are put in place as if
// the back end had sent them.
class Guide : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        testsupport::RegisterScreens({ScreenName::ChibiRuvi});
    }
    // Loads the flows but doesn't start them: the caller follows with Enter, ShowPopup or
    // Navigate. Signals are cleared first, so Opened counts from this call on.
    void Open(std::vector<ChibiRuviMsg> flows) {
        signals.clear();
        OpenAfterIntro();
        // The screens' own guide query, wired as the app wires it.
        auto hooks = Project().Resolve<ScreenHooks>();
        // The answer callback is stored before the query runs, so an answer given during the call
        // already finds its receiver.
        hooks->GetChibiRuvi = [](const std::string& screen, bool forced, ScreenHooks::ChibiAnswer answer) {
            auto guide = Project().Resolve<ChibiRuviHandler>();
            guide->OnChibiRuviResponse = answer;
            guide->GetChibiRuvi(screen, forced);
        };
        // Picked flows are noted by id, which the test of an unmatched flow relies on to see that
        // 99 isn't asked for again.
        hooks->FlowPicked = [](int flowId) { Data().VisitedNotForcedRuvis.push_back(flowId); };
        overlay = ScreenOf<ChibiRuviScreen>(ScreenName::ChibiRuvi);
        Data().messages = std::move(flows);
        Data().gotChibies = true;
    }
    // Gives the container's shared object, so what a test changes here is what the guide reads.
    static ChibiRuviData& Data() { return *Project().Resolve<ChibiRuviData>(); }
    // The ids the overlay was opened with, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> headers;
        for (const auto& signal : SignalsTo(ScreenName::ChibiRuvi)) headers.push_back(signal.Header);
        return headers;
    }
    std::string Balloon() const { return overlay->_chibiRuviBalloonLabel->text(); }
    bool OverlayShown() const { return overlay->IsShown(); }
    // Lets the phrase on show take the tap, then taps.
    void Next() {
        // The settle time must pass before the button takes a tap. A failed assertion here leaves
        // only this helper, and the calling test carries on.
        RunSeconds(ChibiRuviScreen::PhraseSettle + 0.1f);
        ASSERT_TRUE(overlay->_nextButton->Click()) << "the next button takes the tap";
        SettleFrames();
    }
    std::vector<int> StoredFlows() const { return ChibiRuviScreen::FlowList::Load(Email).list; }

    ChibiRuviScreen* overlay = nullptr;
};

// ---- the forced run ----

TEST_F(Guide, ForcedRunPlaysForcedFlowsOfTheUsersAccountNotYetRecordedThenTheHomeMessages) {
    // Flow 2 is stored as seen before the chain starts. Of the forced flows that leaves 1 and 5,
    // since 3 is for account type 3; flow 4 isn't forced and waits for the home messages.
    ChibiRuviScreen::FlowList{{2}}.Save(Email);
    Open({Flow(1, "Home_Group", true), Flow(2, "Home_Group", true), Flow(3, "Home_Group", true, {}, 3),
          Flow(4, "Home", false), Flow(5, "Home_Group", true)});
    Enter();
    SettleFrames();
    EXPECT_THAT(Opened(), ElementsAre("1")) << "recorded flow 2 and the guest's flow 3 are skipped";
    EXPECT_EQ(Balloon(), "flow 1");
    EXPECT_FALSE(TabBarUsable()) << "locked while the forced run plays";
    EXPECT_TRUE(Home::ChibiForcedPlaying);

    Next();
    EXPECT_THAT(Opened(), ElementsAre("1", "5"));
    EXPECT_EQ(Balloon(), "flow 5");
    Next();
    EXPECT_TRUE(Home::ChibiForcedPlayed);
    EXPECT_FALSE(Home::ChibiForcedPlaying);
    EXPECT_THAT(Opened(), ElementsAre("1", "5", "4")) << "then the home screen's own message";
    EXPECT_FALSE(TabBarUsable());
    Next();
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(TabBarUsable()) << "no message left: the chain is over";
    // One request for each flow played: 1, 5 and 4.
    EXPECT_EQ(Requests("POST", "/api/chibi/user_seen"), 3);
    for (int played : {1, 4, 5})
        EXPECT_TRUE(std::none_of(Data().messages.begin(), Data().messages.end(),
                                 [played](const ChibiRuviMsg& f) { return f.chibi_flow_id == played; }))
            << "flow " << played << " leaves the list once played";
}

TEST_F(Guide, EveryWayOutOfTheRunUnlocksTheTabBar) {
    struct Case {
        const char* name;
        bool loaded;
        std::vector<ChibiRuviMsg> flows;
    };
    const Case cases[] = {
        {"no flows loaded", false, {}},
        {"no forced flow and no home message", true, {Flow(1, "Settings", false)}},
        // Its screen is shown but the guide service has no forced flow for it any more.
        {"a forced flow the service cannot match", true, {Flow(1, "Home_Group", true, {}, 1)}},
    };
    // Each case ends with TearDown and SetUp, so the next starts on a fresh scene. The final SetUp
    // also gives the framework's own TearDown something to take down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.flows);
        Data().gotChibies = c.loaded;
        // The case is recognised by words in its name, so renaming it changes what is tested.
        // Storing flow 1 as seen leaves the run with a forced flow in the data that may not be
        // played.
        if (std::string(c.name).find("cannot match") != std::string::npos) ChibiRuviScreen::FlowList{{1}}.Save(Email);
        Enter();
        SettleFrames();
        EXPECT_TRUE(TabBarUsable());
        EXPECT_FALSE(Home::ChibiForcedPlaying);
        TearDown();
        SetUp();
    }
}

TEST_F(Guide, ForcedFlowsOpenTheScreenTheyName) {
    struct Case {
        const char* screen;
        ScreenName shown;
        ChallengeTabs tab;
    };
    // The four challenge names share one screen and differ only in the tab they ask for. The other
    // names must leave the redirection tab at None.
    const Case cases[] = {
        {"Challenge_New", ScreenName::ChallengeList, ChallengeTabs::New},
        {"Challenge_Pending", ScreenName::ChallengeList, ChallengeTabs::Pending},
        {"Challenge_Active", ScreenName::ChallengeList, ChallengeTabs::Active},
        {"Challenge_Completed", ScreenName::ChallengeList, ChallengeTabs::Completed},
        {"EarnedPoints", ScreenName::RoutineEnd, ChallengeTabs::None},
        {"Settings", ScreenName::Settings, ChallengeTabs::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Open({Flow(1, c.screen, true)});
        Enter();
        SettleFrames();
        const auto shown = SignalsTo(c.shown);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_FALSE(shown[0].IsPopup);
        EXPECT_EQ(Project().Resolve<ChallengeData>()->RedirectionTab, c.tab);
        EXPECT_THAT(Opened(), ElementsAre("1"));
        // The end screen normally follows a routine, so the flow must also mark the history update
        // and the routine as successful.
        if (c.shown == ScreenName::RoutineEnd) {
            EXPECT_TRUE(Project().Resolve<RoutineData>()->UpdateHistorySuccess);
            EXPECT_TRUE(Project().Resolve<RoutineData>()->Success);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Guide, HomeGroupFlowStaysOnHomeWithoutANewChain) {
    Open({Flow(1, "Home_Group", true)});
    Enter();
    SettleFrames();
    const auto homes = SignalsTo(ScreenName::Home);
    // The first signal comes from entering, the second from the flow naming the home group. Its
    // previous screen is Home too, and the single goals request shows that arriving this way
    // didn't start the chain over.
    ASSERT_EQ(homes.size(), 2u);
    EXPECT_EQ(homes[1].PreviousScreenName, ScreenName::Home);
    EXPECT_EQ(Requests("GET", "/api/goals/get"), 1) << "no second chain";
}

TEST_F(Guide, FlowNamingAnUnknownScreenIsSkippedAndTheRunGoesOn) {
    Open({Flow(1, "NoSuchScreen", true), Flow(2, "Home_Group", true)});
    Enter();
    SettleFrames();
    EXPECT_THAT(Opened(), ElementsAre("2"));
    EXPECT_EQ(SignalsTo(ScreenName::Intro).size(), 0u) << "an unknown name is never taken for the first screen";
    // Finishing flow 2 has to end the run as usual, even though flow 1 was skipped on the way.
    Next();
    EXPECT_TRUE(Home::ChibiForcedPlayed);
    EXPECT_TRUE(TabBarUsable());
}

// ---- phrases ----

TEST_F(Guide, TimeoutAdvancesAfterItsSecondsAndZeroWaitsForTheTap) {
    Open({Flow(1, "Home_Group", true, {Phrase("one", 4), Phrase("two"), Phrase("three")})});
    Enter();
    SettleFrames();
    ASSERT_EQ(Balloon(), "one");
    // The 4 s count starts after the settle time: 3.8 s is just short of it, and 0.4 s more makes
    // 4.2 s, just past it.
    RunSeconds(ChibiRuviScreen::PhraseSettle + 3.8f);
    EXPECT_EQ(Balloon(), "one") << "not before its 4 s";
    RunSeconds(0.4f);
    EXPECT_EQ(Balloon(), "two");
    RunSeconds(20.0f);
    EXPECT_EQ(Balloon(), "two") << "a timeout of 0 waits for the tap";
    // No extra wait is needed before this tap, as the 20 s above are far longer than the settle
    // time.
    ASSERT_TRUE(overlay->_nextButton->Click());
    EXPECT_EQ(Balloon(), "three");
}

TEST_F(Guide, TapBeforeTheTimeoutCancelsTheAdvance) {
    Open({Flow(1, "Home_Group", true, {Phrase("one", 4), Phrase("two"), Phrase("three")})});
    Enter();
    SettleFrames();
    Next();
    ASSERT_EQ(Balloon(), "two");
    // The 10 s go well beyond the first phrase's 4 s. Were its advance still pending, the balloon
    // would have moved on to "three", because "two" has no timeout of its own.
    RunSeconds(10.0f);
    EXPECT_EQ(Balloon(), "two") << "the first phrase's advance no longer fires";
}

// Position 5 ends up at point 2 of the right side and balloon position 9 in the last slot, so
// out-of-range numbers never index past the lists. The background's alpha of 128 becomes 128/255.
TEST_F(Guide, PhraseValuesFromTheBackEndThatNameNothingTakeTheNearestValidOne) {
    ChibiRuviPhr phrase = Phrase("right");
    phrase.chibiRuviSide = 1;
    phrase.chibiRuviPos = 5;
    phrase.balloonPos = 9;
    phrase.background = "0,0,0,128";
    phrase.repeatOnNextLogin = "yes";
    Open({Flow(1, "Home_Group", true, {phrase})});
    Enter();
    SettleFrames();
    RunSeconds(1.1f);
    auto* coach = overlay->_chibiRuvi->transform();
    EXPECT_EQ(coach->localScale().x, -1.0f) << "the right side mirrors the coach";
    EXPECT_EQ(overlay->_chibiRuviBalloon->transform()->localScale().x, -1.0f) << "and the balloon";
    EXPECT_EQ(coach->localPosition(), overlay->_pointRight[2]->transform()->localPosition()) << "position 5 is point 2";
    // Exactly one slot may be active, here the last one.
    for (int slot = 0; slot < ChibiRuviScreen::BalloonSlots; ++slot)
        EXPECT_EQ(overlay->_ballonPositions[slot]->activeSelf(), slot == ChibiRuviScreen::BalloonSlots - 1) << slot;
    EXPECT_EQ(overlay->_chibiRuviBg->color(), glm::vec4(0.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(overlay->_chibiRuviFull->spriteName(), "ChibiRuvi/ChibiRuvi_MouthOpen");
    EXPECT_FLOAT_EQ(overlay->_chibiRuviBalloon->transform()->localPosition().y, 73.5f);
    EXPECT_EQ(overlay->once, 0) << "an unreadable repeat flag counts as 0";
    RunSeconds(ChibiRuviScreen::PhraseSettle);
    auto* jumps = overlay->_chibiRuviBalloon->GetComponent<BallonAnimation>();
    EXPECT_TRUE(jumps->Running());
    EXPECT_TRUE(jumps->Down()) << "a lower slot jumps downwards";
    // The tap ends the flow's only phrase: the jumping stops, and since the repeat flag counts as
    // 0 the flow isn't stored as seen.
    ASSERT_TRUE(overlay->_nextButton->Click());
    EXPECT_FALSE(jumps->Running());
    EXPECT_THAT(StoredFlows(), IsEmpty());
}

TEST(GuideBackdrop, BackgroundTextGivesItsColourOrThePicture) {
    struct Case {
        const char* background;
        bool shown;
        glm::vec4 color;
        const char* picture;
    };
    const glm::vec4 grey = ChibiRuviScreen::GreyBackdrop;
    // Four comma-separated numbers make a colour, each cut to 8 bits and divided by 255: 300
    // becomes 300 - 256 = 44. A plain word such as "Sunset" names a picture under ChibiRuvi/ shown
    // in white, while too few parts or parts that aren't numbers fall back to grey. "None" hides
    // the backdrop.
    const Case cases[] = {
        {"None", false, {1, 1, 1, 0}, ""},
        {"", true, grey, ""},
        {"0,0,0,128", true, {0, 0, 0, 128.0f / 255.0f}, ""},
        {"300, 0, 0, 255", true, {44.0f / 255.0f, 0, 0, 1}, ""}, // the lowest 8 bits
        {"Sunset", true, {1, 1, 1, 1}, "ChibiRuvi/Sunset"},
        {"10,20", true, grey, ""},
        {"a,b,c,d", true, grey, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        const auto backdrop = ChibiRuviScreen::BackdropFor(c.background);
        EXPECT_EQ(backdrop.Shown, c.shown);
        EXPECT_EQ(backdrop.Color, c.color);
        EXPECT_EQ(backdrop.Picture, c.picture);
    }
}

// The flag sits on the last phrase, so both phrases are tapped through before the id is stored.
TEST_F(Guide, FlowEndingWithRepeatFlagOneIsNeverOfferedAgainToThatEmail) {
    ChibiRuviPhr last = Phrase("bye");
    last.repeatOnNextLogin = "1";
    Open({Flow(1, "Home_Group", true, {Phrase("hi"), last})});
    Enter();
    SettleFrames();
    Next();
    Next();
    EXPECT_THAT(StoredFlows(), ElementsAre(1));
    // The flows come back with the next load; the next chain skips the recorded one.
    Data().messages = {Flow(1, "Home_Group", true, {Phrase("hi"), last})};
    // Without clearing, the first run's opening would still be counted and the empty check below
    // could not hold.
    signals.clear();
    Enter();
    SettleFrames();
    EXPECT_THAT(Opened(), IsEmpty());
    EXPECT_TRUE(TabBarUsable());
}

// The same option phrase is tried in two settings. In forced flow 1 it drops the rest of the flow
// and opens flow 2; in flow 3, opened as a plain popup, it calls cancel and not confirm. The
// label's first letter is raised, from "skip tour" to "Skip tour", and that text is also kept in
// the preferences.
TEST_F(Guide, OptionButtonGoesOnWithTheForcedRunAndOnlyClosesOtherFlows) {
    ChibiRuviPhr skip = Phrase("tour");
    skip.optBtn = 1;
    skip.optBtnTxt = "skip tour";
    Open({Flow(1, "Home_Group", true, {skip, Phrase("more")}), Flow(2, "Home_Group", true),
          Flow(3, "Settings", false, {skip, Phrase("more")})});
    Enter();
    SettleFrames();
    ASSERT_TRUE(overlay->_optButton->gameObject()->activeSelf());
    EXPECT_EQ(ViewBuilder::LabelOf(overlay->_optButton.Get())->text(), "Skip tour");
    overlay->OnOptionClicked();
    SettleFrames();
    EXPECT_THAT(Opened(), ElementsAre("1", "2")) << "a forced flow's option goes on with the run";
    EXPECT_EQ(platform::PlayerPrefs::GetString(Strings::OptButtonText), "Skip tour");
    // Ends flow 2, and with it the forced run, before the popup is opened by hand.
    Next();

    int confirmed = 0, cancelled = 0;
    home->ShowPopup(
        ScreenName::ChibiRuvi, [&confirmed] { ++confirmed; }, [&cancelled] { ++cancelled; }, "3", "");
    SettleFrames();
    ASSERT_EQ(Balloon(), "tour");
    overlay->OnOptionClicked();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(Guide, OptionButtonOfAHomeMessageEndsTheMessagesAndUnlocksTheTabBar) {
    ChibiRuviPhr later = Phrase("a tip");
    later.optBtn = 1;
    later.optBtnTxt = "later";
    Open({Flow(4, "Home", false, {later, Phrase("more")}), Flow(6, "Home", false)});
    Enter();
    SettleFrames();
    ASSERT_EQ(Balloon(), "a tip");
    EXPECT_FALSE(TabBarUsable());
    // Here the button itself is clicked rather than its handler called, so the phrase must have
    // settled first and the press needs the 0.4 s after it to take effect.
    RunSeconds(ChibiRuviScreen::PhraseSettle + 0.1f);
    ASSERT_TRUE(overlay->_optButton->Click());
    RunSeconds(0.4f);
    SettleFrames();
    EXPECT_FALSE(OverlayShown());
    EXPECT_THAT(Opened(), ElementsAre("4")) << "no further message after the option";
    EXPECT_TRUE(TabBarUsable());
    EXPECT_TRUE(home->IsActive);
}

TEST_F(Guide, OverlayWithoutTheAnsweredFlowClosesOnTheNextFrameAndGoesOn) {
    Open({Flow(1, "Settings", false)});
    // No flow has the id 99. The confirm must not run inside ShowPopup, where the caller is still
    // opening the overlay; it has run once by the end of two frames.
    int confirmed = 0;
    home->ShowPopup(ScreenName::ChibiRuvi, [&confirmed] { ++confirmed; }, nullptr, "99", "");
    EXPECT_EQ(confirmed, 0);
    Step();
    Step();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_THAT(Data().VisitedNotForcedRuvis, ElementsAre(99)) << "never asked for again";
}

TEST_F(Guide, ScreenQueryOpensTheOverlayOnTheFlowItWasAnswered) {
    Open({Flow(7, "Settings", false, {Phrase("settings help")}), Flow(8, "Settings", false)});
    // Set by hand because this test never calls Enter, so no forced run takes place. The query
    // then goes through the hook to the guide and comes back with flow 7, the first of the two for
    // this screen.
    Home::ChibiForcedPlayed = true;
    Navigate(ScreenName::Settings);
    SettleFrames();
    EXPECT_THAT(Opened(), ElementsAre("7"));
    EXPECT_EQ(Balloon(), "settings help");
    EXPECT_EQ(overlay->PlayingFlow(), 7);
}

} // namespace

namespace {

// ---- the voice ----

TEST_F(Guide, PhraseVoicePlaysWhenItArrivesAndAMissingOneStillLetsThePhraseAdvance) {
    CloudFolders::Configure(Server().BaseUrl() + "media/", "1");
    // Turns the folder's full address into a route path. Starting one character before the end of
    // the base address keeps its closing slash, giving a path that begins with "/media/".
    const std::string folder = CloudFolders::ChibiRuvi().substr(Server().BaseUrl().size() - 1);
    // A real clip is needed because the test expects a length above 0 after loading.
    std::ifstream mp3(APP_TEST_MP3, std::ios::binary);
    const std::string clip((std::istreambuf_iterator<char>(mp3)), std::istreambuf_iterator<char>());
    Server().Route("GET", folder + "hello.mp3", loopback::Answer::Text(clip, "audio/mpeg"));
    Server().Route("GET", folder + "gone.mp3", loopback::Answer::Text("", "text/plain", 404));
    ChibiRuviPhr hello = Phrase("hello");
    // The phrase holds the bare name; the routes above show that ".mp3" is added when it is
    // fetched.
    hello.audio = "hello";
    ChibiRuviPhr gone = Phrase("gone", 4);
    gone.audio = "gone";
    Open({Flow(1, "Home_Group", true, {hello, gone, Phrase("last")})});
    Enter();
    SettleFrames();
    // By now the clip has arrived and played once, and the loading sign is gone.
    ASSERT_EQ(overlay->_audioSource->PlayedClips().size(), 1u);
    EXPECT_GT(overlay->_audioSource->clip->Length, 0.0f);
    EXPECT_FALSE(overlay->_soundsDownloadingLoader->activeSelf());
    EXPECT_TRUE(overlay->_chibiRuvi->activeSelf());

    Next();
    ASSERT_EQ(Balloon(), "gone");
    SettleFrames();
    EXPECT_FALSE(overlay->_soundsDownloadingLoader->activeSelf());
    // The phrase has a timeout of 4 s, so 4.2 s past the settle time is enough. A failed download
    // must neither hold up that count nor leave the loading sign on.
    RunSeconds(ChibiRuviScreen::PhraseSettle + 4.2f);
    EXPECT_EQ(Balloon(), "last") << "the phrase advances without its voice";
}

} // namespace
