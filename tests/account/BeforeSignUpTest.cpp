/*
 * Takes the questionnaire shown before sign-up through its pages by tapping its toggles, dots,
 * Next and Back on the real scene. SetUp opens that screen; the tests then tap, let game time pass
 * for the page change and compare the current page with what PlayerPrefs holds. The reasons are
 * stored as a list of indexes and the frequency as one index, or -1 for none, each when its page
 * is left forwards. The last test follows the frequency on through a guest sign-in to the goal
 * request.
 */
#include "IntroScreensFixture.h"

#include "platform/runtime/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "account/SignInChoices.h"
#include "account/TapHint.h"

#include <nlohmann/json.hpp>

using namespace accountscene;
using platform::PlayerPrefs;

namespace {

// Next and Back include the half second a page change needs, while Dot returns at once so that a
// test can watch the walk on its way. A failed tap inside these helpers ends only the helper, so
// the tests check the page afterwards.
class Questionnaire : public IntroScreensFixture {
protected:
    void SetUp() override {
        IntroScreensFixture::SetUp();
        Open(ScreenName::BeforeSignUp);
        screen = ScreenOf<BeforeSignUp>(ScreenName::BeforeSignUp);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsActive);
    }
    BeforeSignUpState Page() const { return screen->_currentScreen; }
    bool NextShown() const { return screen->_nextButton->gameObject()->activeSelf(); }
    void Next() {
        ASSERT_TRUE(Tap(screen->_nextButton.Get()));
        RunSeconds(0.5f);
    }
    void Back() {
        ASSERT_TRUE(Tap(BackOf(screen)));
        RunSeconds(0.5f);
    }
    void Dot(int index) { ASSERT_TRUE(Tap(screen->_toggles[index].Get())); }
    bool CoverShown() const { return screen->_transparentImage->activeSelf(); }

    // Belongs to the scene, not to the fixture. SetUp looks it up anew, which matters to a test
    // that calls TearDown and SetUp itself.
    BeforeSignUp* screen = nullptr;
};

TEST_F(Questionnaire, ReasonsAndFrequencyAreStoredWhenTheirPagesAreLeftForwards) {
    EXPECT_FALSE(NextShown()) << "no reason ticked";
    EXPECT_FALSE(BackOf(screen)->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[0].Get()));
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[2].Get()));
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(PlayerPrefs::HasKey("WhatsYourWay")) << "written only when the page is left";
    Next();
    EXPECT_EQ(Page(), BeforeSignUpState::HowOftenStretch);
    // Reasons 0 and 2 were ticked, and the value is their zero-based indexes joined by a comma.
    EXPECT_EQ(PlayerPrefs::GetString("WhatsYourWay"), "0,2");
    EXPECT_FALSE(NextShown()) << "no frequency chosen";
    EXPECT_EQ(screen->_header->text(), "How often do you want to stretch?");

    // Back, untick every reason and go on by the dot: the stored reasons go away.
    Back();
    ASSERT_EQ(Page(), BeforeSignUpState::WhatsYourWhy);
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[0].Get()));
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[2].Get()));
    EXPECT_FALSE(NextShown());
    // With nothing ticked the Next button is hidden, so a dot is the only way forwards. It must
    // store the answers just as Next does.
    Dot(1);
    RunSeconds(0.5f);
    ASSERT_EQ(Page(), BeforeSignUpState::HowOftenStretch);
    // The key itself has to go, not merely become an empty text.
    EXPECT_FALSE(PlayerPrefs::HasKey("WhatsYourWay"));

    // One frequency at a time; once chosen, the last one cannot be switched off.
    ASSERT_TRUE(Tap(screen->_howOftenToggles[1].Get()));
    ASSERT_TRUE(Tap(screen->_howOftenToggles[3].Get()));
    EXPECT_FALSE(screen->_howOftenToggles[1]->isOn());
    // The result of this tap is left unchecked on purpose: what counts is that the toggle is still
    // on afterwards.
    Tap(screen->_howOftenToggles[3].Get());
    EXPECT_TRUE(screen->_howOftenToggles[3]->isOn());
    EXPECT_TRUE(NextShown());
    Next();
    EXPECT_EQ(Page(), BeforeSignUpState::HaveFullControl);
    // The fallback of -7 can be neither an index nor the -1 for no choice, so a missing key cannot
    // pass for an answer.
    EXPECT_EQ(PlayerPrefs::GetInt("HowOften", -7), 3);
}

TEST_F(Questionnaire, PagesRunForwardsToSignupAndBackToTheFirst) {
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[1].Get()));
    const struct {
        BeforeSignUpState page;
        const char* header;
        int dot;
    } forwards[] = {
        {BeforeSignUpState::HowOftenStretch, "How often do you want to stretch?", 1},
        {BeforeSignUpState::HaveFullControl, "You have full control", 2},
        {BeforeSignUpState::ExploreBeforeSignUp, "Explore before you sign up", 3},
    };
    for (const auto& step : forwards) {
        SCOPED_TRACE(BeforeSignUp::PageName(step.page));
        // This round starts on the frequency page, where Next stays hidden until a frequency is
        // chosen.
        if (step.page == BeforeSignUpState::HaveFullControl) {
            ASSERT_TRUE(Tap(screen->_howOftenToggles[0].Get()));
        }
        Next();
        EXPECT_EQ(Page(), step.page);
        EXPECT_EQ(screen->_header->text(), step.header);
        EXPECT_TRUE(screen->_toggles[step.dot]->isOn());
        EXPECT_TRUE(BackOf(screen)->gameObject()->activeSelf());
        // Only the full-control panel hides when it is not the page.
        EXPECT_EQ(screen->_content[2]->gameObject()->activeSelf(), step.page == BeforeSignUpState::HaveFullControl);
    }
    // The explore page's elements are on screen: the panel sits one width right, its elements one width left.
    const float w = static_cast<float>(platform::Screen::width());
    EXPECT_FLOAT_EQ(screen->_content[3]->localPosition().x, w);
    auto* explore = screen->_content[3]->gameObject()->FindChild("Explore");
    EXPECT_FLOAT_EQ(explore->transform()->localPosition().x, -w);

    // Starts from the explore page, so three steps back reach the first one, where the Back button
    // disappears.
    for (BeforeSignUpState page : {BeforeSignUpState::HaveFullControl, BeforeSignUpState::HowOftenStretch,
                                   BeforeSignUpState::WhatsYourWhy}) {
        Back();
        EXPECT_EQ(Page(), page);
    }
    EXPECT_FALSE(BackOf(screen)->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_content[2]->gameObject()->activeSelf());

    // Forwards again, through the last page to sign-up.
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_EQ(Page(), BeforeSignUpState::ExploreBeforeSignUp);
    Next();
    RunSeconds(1.0f);
    EXPECT_EQ(Current(), ScreenName::Signup);
    EXPECT_EQ(Page(), BeforeSignUpState::EndState);

    // Opened again, it starts on the first page, in view, with the answers kept.
    Open(ScreenName::BeforeSignUp);
    RunSeconds(1.0f);
    EXPECT_EQ(Page(), BeforeSignUpState::WhatsYourWhy);
    auto* holder = screen->_yourWhyToggles[1]->transform()->parent();
    // The place on screen is the sum of both offsets, so neither alone would show that the reasons
    // are in view.
    EXPECT_FLOAT_EQ(screen->_content[0]->localPosition().x + holder->localPosition().x, 0.0f);
    EXPECT_TRUE(screen->_yourWhyToggles[1]->isOn());
    EXPECT_TRUE(NextShown());
}

TEST_F(Questionnaire, FarDotWalksEveryPageOneStepApartAndStoresBothAnswers) {
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[4].Get()));
    // Leads from the first page to the fourth, so the walk leaves both question pages forwards and
    // has to store an answer for each.
    Dot(3);
    EXPECT_TRUE(CoverShown());
    const struct {
        float at; // seconds after the tap
        BeforeSignUpState page;
    } walk[] = {{0.05f, BeforeSignUpState::HowOftenStretch},
                {0.35f, BeforeSignUpState::HaveFullControl},
                {0.65f, BeforeSignUpState::ExploreBeforeSignUp}};
    float elapsed = 0.0f;
    for (const auto& step : walk) {
        // The times in the table count from the tap, so only the difference is run: 0.05 s, then
        // 0.3 s twice. The 0.35 s after the loop bring the total to 1 s.
        RunSeconds(step.at - elapsed);
        elapsed = step.at;
        EXPECT_EQ(Page(), step.page) << "at " << step.at << " s";
    }
    EXPECT_TRUE(CoverShown()) << "until the walk has arrived";
    RunSeconds(0.35f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(PlayerPrefs::GetString("WhatsYourWay"), "4");
    // A dot may pass the frequency page without a choice, and -1 is stored for that. The fallback
    // of 9 tells a stored -1 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("HowOften", 9), -1) << "no frequency was chosen on the way";
    EXPECT_TRUE(screen->_toggles[3]->isOn());
    EXPECT_EQ(Current(), ScreenName::BeforeSignUp) << "a dot never leaves the questionnaire";

    // And back to the first page the same way.
    Dot(0);
    RunSeconds(1.0f);
    EXPECT_EQ(Page(), BeforeSignUpState::WhatsYourWhy);
    EXPECT_TRUE(screen->_toggles[0]->isOn());
    EXPECT_FALSE(CoverShown());
}

TEST_F(Questionnaire, HandHintRepeatsUntilTheUserTicksAndNeverCountsItsOwnTaps) {
    auto* reason = screen->_yourWhyToggles[1].Get();
    // The reasons bounce in 0.2 s apart, then the hint waits 5 s and moves the hand for 0.45 s.
    const float firstTap = BeforeSignUp::ReasonCount * 0.2f + TapHint::Wait + TapHint::Pause;
    // Stops 0.1 s short of the expected tick. OpenSeconds is taken off because that time already
    // passed while SetUp opened the screen.
    RunSeconds(firstTap - 0.1f - OpenSeconds);
    EXPECT_FALSE(reason->isOn());
    EXPECT_FALSE(reason->interactable()) << "the answers are locked while the hand shows them";
    bool sawOn = false;
    // Looks in small steps for at least 1.2 s and stops at the first sight of the tick, because
    // the hand takes it back soon after.
    for (int i = 0; i < 60 && !sawOn; ++i) {
        RunSeconds(0.02f);
        sawOn = reason->isOn();
    }
    EXPECT_TRUE(sawOn) << "the hand ticks the second reason";
    EXPECT_TRUE(NextShown());
    RunSeconds(2.0f);
    EXPECT_FALSE(reason->isOn()) << "and unticks it";
    EXPECT_TRUE(reason->interactable());
    // The hand's own taps must not count as the user's, or the hint would end itself after one
    // round.
    EXPECT_FALSE(screen->_clickDetected);
    EXPECT_FALSE(NextShown());

    // It comes again.
    sawOn = false;
    // The window is wider here, at least 8 s, since the hint has to sit out its whole wait again
    // before the hand moves.
    for (int i = 0; i < 400 && !sawOn; ++i) {
        RunSeconds(0.02f);
        sawOn = reason->isOn();
    }
    EXPECT_TRUE(sawOn) << "the hint repeats";
    RunSeconds(2.0f);
    EXPECT_FALSE(screen->_clickDetected);

    // The user's own tick stops it for good.
    ASSERT_TRUE(Tap(screen->_yourWhyToggles[3].Get()));
    EXPECT_TRUE(screen->_clickDetected);
    // Covers at least 10 s, longer than the window in which the repeat was found above, so a hint
    // that was still alive would show.
    for (int i = 0; i < 200; ++i) {
        RunSeconds(0.05f);
        ASSERT_FALSE(reason->isOn()) << "no hint after the user ticked, at step " << i;
    }
}

// The frequency reaches the back end as the goal's stretch status at the next sign-in, and a
// questionnaire left without one sends none.
TEST_F(Questionnaire, FrequencyBecomesTheGoalAtTheNextSignInOnlyWhenChosen) {
    Server().Route("POST", "/api/goals/update", loopback::Answer::Json(R"({"message":"ok"})"));
    const struct {
        int frequency; // -1: none chosen
        bool sent;
    } cases[] = {{-1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        // gtest has already run SetUp once and will run TearDown after the body, so calling them
        // in this order keeps the pairs balanced while each case gets a fresh scene.
        TearDown();
        SetUp();
        ASSERT_TRUE(Tap(screen->_yourWhyToggles[0].Get()));
        Next();
        if (c.frequency >= 0) {
            ASSERT_TRUE(Tap(screen->_howOftenToggles[c.frequency].Get()));
            Next();
        } else {
            // Next is hidden without a frequency, so this case moves on by the third dot, which
            // stores -1.
            Dot(2);
            RunSeconds(0.5f);
        }
        ASSERT_EQ(Page(), BeforeSignUpState::HaveFullControl);
        EXPECT_EQ(PlayerPrefs::GetInt("HowOften", 9), c.frequency);
        Navigate(ScreenName::Signup, ScreenName::BeforeSignUp);
        auto* guest = Canvas()->FindChild(ScreenNames::Name(ScreenName::Signup) + "/" + SignInChoices::GuestName);
        ASSERT_NE(guest, nullptr);
        // Invokes the handler directly, so the button's place on screen does not matter.
        guest->GetComponent<platform::Button>()->onClick.Invoke();
        RunSeconds(0.5f);
        Settle();
        EXPECT_EQ(Get<HttpData>()->Token, "guest-token");
        // The key is removed in both cases, even when it held -1 and nothing was sent, so a later
        // sign-in cannot send an old answer.
        EXPECT_FALSE(PlayerPrefs::HasKey("HowOften"));
        const auto updates = Server().RequestsTo("POST", "/api/goals/update");
        // Fatal, because the body of the first request is read below. The index goes out
        // unchanged: frequency 2 must arrive as a stretch status of 2.
        ASSERT_EQ(updates.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(nlohmann::json::parse(updates[0].Body)["stretch_status"], c.frequency);
        }
    }
}

} // namespace
