/*
 * Walks through the three onboarding pages, from language to stretching style to length of time,
 * and on to the routine. Every test starts signed in on the language page. A page can be left by
 * its button, a dot or a swipe, and going forward needs a choice on the page. A dot two pages away
 * is reached in two hops, with the target kept in OnBoardingData::NextScreenIndex between them.
 * The choices end up in the data objects or in requests, where the tests read them.
 */
#include "AccountSceneFixture.h"

#include "home/model/HomeState.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/locale/Localization.h"

#include <nlohmann/json.hpp>

using namespace accountscene;

namespace {

class OnboardingPager : public AccountSceneFixture {
protected:
    void SetUp() override {
        AccountSceneFixture::SetUp();
        StoreSignIn();
        // The empty object carries no mark that onboarding was seen, so the start stops at
        // LanguageSelection instead of going on to Home.
        Server().Route("POST", "/api/users/update_timezone", loopback::Answer::Json("{}"));
        OpenMainScene();
        RunSeconds(1.0f);
        ASSERT_EQ(Current(), ScreenName::LanguageSelection);
    }
    template <class T = OnboardingPage>
    static T* Page(ScreenName name) { return ScreenOf<T>(name); }
    // Returns null when none of the three pages is current. Dot and Continue use the result
    // unchecked, so call them only while one of the pages is showing.
    static OnboardingPage* Shown() {
        for (ScreenName name : {ScreenName::LanguageSelection, ScreenName::StretchingStyle, ScreenName::LengthOfTime})
            if (Current() == name) return Page(name);
        return nullptr;
    }
    // Taps as a finger would: the toggle flips and tells its listeners.
    static void Choose(ScreenName page, int option) {
        Page(page)->_toggles[option]->Press();
        Step();
    }
    static void Dot(int index) {
        Shown()->_bottomToggles[index]->Press();
        Step();
    }
    static void Continue() {
        Shown()->ContinueButtonClick();
        RunSeconds(1.0f);
    }
    static bool ErrorShown(ScreenName page) { return Page(page)->_errorLabel->gameObject()->activeSelf(); }
    // Reads the latest report only. Zero means that nothing was sent, which no language uses as
    // its number in these tests.
    int LanguageSent() {
        auto sent = Server().RequestsTo("POST", "/api/language/set_language");
        return sent.empty() ? 0 : nlohmann::json::parse(sent.back().Body)["language"].get<int>();
    }
};

// The number sent is not the option's place in the list: options 0, 1 and 2 are sent as 1, 3 and
// 2.
TEST_F(OnboardingPager, LanguageOptionsReadEnglishFrenchSpanish) {
    const struct {
        int option;
        const char* language;
        int sent;
    } cases[] = {{1, "French", 3}, {2, "Spanish", 2}, {0, "English", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Choose(ScreenName::LanguageSelection, c.option);
        EXPECT_EQ(platform::Localization::CurrentLanguage(), c.language);
        Continue();
        Settle();
        EXPECT_EQ(LanguageSent(), c.sent);
        ASSERT_EQ(Current(), ScreenName::StretchingStyle);
        // Returning to the first page readies the next case, and coming from a later page its
        // content enters on the left.
        Navigate(ScreenName::LanguageSelection, ScreenName::StretchingStyle);
        EXPECT_TRUE(Page(ScreenName::LanguageSelection)->ContentInLeftView());
    }
    // The language answer asks for the pre-routine voice, which the routine screen plays.
    EXPECT_EQ(Get<RoutineData>()->PreLoadSound, "pre.mp3");
}

TEST_F(OnboardingPager, StyleAndLengthOptionsStoreSportAndMinutes) {
    auto* length = Page<LengthOfTime>(ScreenName::LengthOfTime);
    for (int option = 0; option < 4; ++option) {
        Navigate(ScreenName::StretchingStyle, ScreenName::LanguageSelection);
        Choose(ScreenName::StretchingStyle, option);
        // Sports are numbered from 1, so option 0 stores sport 1 and option 3 stores sport 4.
        EXPECT_EQ(Get<CustomizeRoutineData>()->SelectedSportId, option + 1);
    }
    EXPECT_TRUE(_analytics->Has("button_click_ss_cool_down"));
    Navigate(ScreenName::LengthOfTime, ScreenName::StretchingStyle);
    for (int option = 0; option < static_cast<int>(length->_minutes.size()); ++option) {
        Choose(ScreenName::LengthOfTime, option);
        EXPECT_EQ(Get<RoutineData>()->SelectedMinutes, length->_minutes[option]);
    }
}

TEST_F(OnboardingPager, ContinuingWithoutAChoiceShowsTheErrorAndStays) {
    Continue();
    EXPECT_TRUE(ErrorShown(ScreenName::LanguageSelection));
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    Settle();
    EXPECT_EQ(LanguageSent(), 1); // the last index is reported even so
    // A swipe must not get round the missing choice either.
    platform::GestureRecognizer::onSwipe().Invoke(platform::SwipeGesture{platform::SwipeDirection::Left});
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    Choose(ScreenName::LanguageSelection, 0);
    EXPECT_FALSE(ErrorShown(ScreenName::LanguageSelection));
}

// The middle page is given a choice first, because a hop does not pass a page without one.
TEST_F(OnboardingPager, FarDotHopsThroughTheMiddlePage) {
    Choose(ScreenName::LanguageSelection, 0);
    Navigate(ScreenName::StretchingStyle, ScreenName::LanguageSelection);
    Choose(ScreenName::StretchingStyle, 2);
    Navigate(ScreenName::LanguageSelection, ScreenName::StretchingStyle);
    Dot(2);
    // The first slide ends on the middle page. It stays there for MovingSpeed, then a second slide
    // reaches the target, and the index returns to -1, meaning that no hop is pending.
    RunSeconds(StretchingStyle::SlideSeconds + 0.05f);
    ASSERT_EQ(Current(), ScreenName::StretchingStyle);
    RunSeconds(Get<OnBoardingData>()->MovingSpeed + StretchingStyle::SlideSeconds + 0.1f);
    EXPECT_EQ(Current(), ScreenName::LengthOfTime);
    EXPECT_EQ(Get<OnBoardingData>()->NextScreenIndex, -1);
    // And back from the last page to the first.
    Dot(0);
    RunSeconds(2 * StretchingStyle::SlideSeconds + Get<OnBoardingData>()->MovingSpeed + 0.2f);
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    EXPECT_EQ(Get<OnBoardingData>()->NextScreenIndex, -1);
}

// The hop halts on the middle page with its error shown and that page's own dot lit. The target
// stays at 2 and is not reset to -1.
TEST_F(OnboardingPager, HopStopsOnAPageWithoutAChoiceAndKeepsItsTarget) {
    Choose(ScreenName::LanguageSelection, 0);
    Dot(2);
    RunSeconds(StretchingStyle::SlideSeconds + Get<OnBoardingData>()->MovingSpeed + 0.6f);
    EXPECT_EQ(Current(), ScreenName::StretchingStyle);
    EXPECT_TRUE(ErrorShown(ScreenName::StretchingStyle));
    EXPECT_EQ(Get<OnBoardingData>()->NextScreenIndex, 2);
    EXPECT_TRUE(Page(ScreenName::StretchingStyle)->_bottomToggles[1]->isOn());
}

TEST_F(OnboardingPager, OwnDotChangesNothing) {
    Dot(0);
    RunSeconds(1.0f);
    EXPECT_EQ(Current(), ScreenName::LanguageSelection);
    EXPECT_TRUE(Page(ScreenName::LanguageSelection)->_bottomToggles[0]->isOn());
    EXPECT_FALSE(Page(ScreenName::LanguageSelection)->_bottomToggles[2]->isOn());
}

TEST_F(OnboardingPager, SheetCancelReturnsToTheLastPageAndConfirmOpensTheRoutine) {
    Navigate(ScreenName::LengthOfTime, ScreenName::StretchingStyle);
    Choose(ScreenName::LengthOfTime, 1);
    Continue();
    auto sheet = LastSheet();
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->SheetType, SheetType::OnboardingSheet);
    // The page is inactive while the sheet lies over it. Cancelling makes it active again, which
    // the swipe back to the style page then proves.
    EXPECT_FALSE(Page(ScreenName::LengthOfTime)->IsActive);
    sheet->CancelCallback();
    EXPECT_TRUE(Page(ScreenName::LengthOfTime)->IsActive);
    platform::GestureRecognizer::onSwipe().Invoke(platform::SwipeGesture{platform::SwipeDirection::Right});
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), ScreenName::StretchingStyle);
    Navigate(ScreenName::LengthOfTime, ScreenName::StretchingStyle);
    // No option is chosen again: the choice from the first visit still counts, so the sheet opens
    // once more.
    Continue();
    LastSheet()->ConfirmCallback();
    Step();
    Settle();
    EXPECT_EQ(Current(), ScreenName::Routine);
    EXPECT_EQ(Requests("GET", "/api/users/get_popup_date"), 1);
    auto* routine = ScreenOf<ProbeScreen>(ScreenName::Routine);
    ASSERT_FALSE(routine->Named.empty());
    EXPECT_EQ(routine->Named.back().PreviousScreenName, ScreenName::LengthOfTime);
}

} // namespace
