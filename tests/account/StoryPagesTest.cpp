/*
 * Taps through the onboarding story pages and checks, after measured waits, which page is current,
 * which one stands in view and when Continue is offered. The Variants table pairs a screen with
 * its expected page order, and the walking tests loop over it. OpenPages shows a screen and lets
 * it settle, Continue and the answer toggles move it forward, and PagesInView judges the result
 * from element positions. Steps run as tap, wait, check: page changes, slides and the hint take
 * time, so a check made too early sees the previous state.
 */
#include "IntroScreensFixture.h"

#include "account/TapHint.h"
#include "platform/locale/Localization.h"
#include "shell/effects/BounceButton.h"
#include "shell/effects/FishingAnimation.h"
#include "shell/helpers/Utf8.h"

#include <cmath>

using namespace accountscene;
using Page = OnBoardingStoryPages::Page;

namespace {

struct VariantCase {
    const char* name;
    ScreenName screen;
    std::vector<Page> pages;
};

const VariantCase Variants[] = {
    {"A", ScreenName::OnBoardingPart1,
     {Page::DidYouKnow, Page::OurUsersEnjoy, Page::WhatBroughtYou, Page::AffordableSolution}},
    {"B", ScreenName::OnBoardingPart1VersionB,
     {Page::WhatBroughtYou, Page::OurUsersEnjoy, Page::DidYouKnow, Page::AffordableSolution}},
    {"C", ScreenName::OnBoardingPart1VersionC, {Page::WhatBroughtYou, Page::AffordableSolution, Page::OurUsersEnjoy}},
};

const char* HeaderKey(Page page) {
    switch (page) {
    case Page::DidYouKnow: return "DidYouKnow/Header";
    case Page::OurUsersEnjoy: return "OurUsersEnjoy/Header";
    case Page::WhatBroughtYou: return "WhatBroughtYou/Header";
    case Page::AffordableSolution: return "AffordableSolution/Header";
    }
    return "";
}

class StoryPages : public IntroScreensFixture {
protected:
    // A missing or inactive screen is reported with EXPECT_TRUE because gtest's ASSERT macros
    // return without a value, which a function returning a pointer does not allow.
    OnBoardingStoryPages* OpenPages(ScreenName name) {
        Open(name);
        auto* screen = ScreenOf<OnBoardingStoryPages>(name);
        EXPECT_TRUE(screen && screen->IsActive);
        RunSeconds(1.0f); // the slides settle
        return screen;
    }
    // The pages whose elements are in view (the page's x plus its elements' x is 0).
    static std::vector<int> PagesInView(OnBoardingStoryPages* screen) {
        std::vector<int> shown;
        for (int i = 0; i < screen->PageCount(); ++i) {
            auto* page = screen->_content[i].Get();
            // A page counts only if the sum stays within 0.5 of 0 for each element: a page at 800
            // with its elements at -800 is in view, and one element left at -790 rules it out. A
            // page with no elements counts as in view, since the flag starts true.
            bool all = true;
            for (auto& element : page->gameObject()->GetComponent<FishingAnimation>()->_elements)
                all = all && std::abs(page->localPosition().x + element->localPosition().x) < 0.5f;
            if (all) shown.push_back(i);
        }
        return shown;
    }
    // A failed ASSERT_TRUE here leaves this helper, not the calling test. The wait covers the
    // button's press and release plus 0.05 s, so callers can check the new page straight away.
    static void Continue(OnBoardingStoryPages* screen) {
        ASSERT_TRUE(Tap(screen->_continueButton.Get()));
        RunSeconds(BounceButton::PressTime + BounceButton::ReleaseTime + 0.05f);
    }
    static bool ContinueShown(OnBoardingStoryPages* screen) { return screen->_continueButton->gameObject()->activeSelf(); }
};

TEST_F(StoryPages, EachVariantRunsItsPagesInOrderToSignup) {
    for (const auto& variant : Variants) {
        SCOPED_TRACE(variant.name);
        auto* screen = OpenPages(variant.screen);
        // Fatal on a mismatch, because the loop below uses the screen's page count to index
        // variant.pages.
        ASSERT_EQ(screen->PageCount(), static_cast<int>(variant.pages.size()));
        for (int i = 0; i < screen->PageCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(screen->_currentScreen, i);
            EXPECT_EQ(screen->_header->text(), platform::Localization::Get(HeaderKey(variant.pages[i])));
            EXPECT_TRUE(screen->_toggles[i]->isOn());
            RunSeconds(1.0f);
            EXPECT_EQ(PagesInView(screen), std::vector<int>{i});
            if (variant.pages[i] == Page::WhatBroughtYou) {
                EXPECT_FALSE(ContinueShown(screen)) << "no answer yet";
                // The answer itself moves on, 0.3 s later.
                ASSERT_TRUE(Tap(screen->_whatBroughtYouToggles[1].Get()));
                // Two checks bracket the delay: with a step of 0.3 s the page is still i after
                // about 0.25 s and has moved on after about 0.35 s, which the next turn of the
                // loop confirms.
                RunSeconds(OnBoardingStoryPages::StepSeconds - 0.05f);
                EXPECT_EQ(screen->_currentScreen, i);
                RunSeconds(0.1f);
            } else {
                ASSERT_TRUE(ContinueShown(screen));
                Continue(screen);
            }
        }
        EXPECT_EQ(screen->_currentScreen, screen->EndState());
        EXPECT_EQ(Current(), ScreenName::Signup);
        // A later showing starts at the first page, with the answer kept: no hint, Continue on the question.
        auto* again = OpenPages(variant.screen);
        EXPECT_EQ(again->_currentScreen, 0);
        EXPECT_EQ(PagesInView(again), std::vector<int>{0});
        EXPECT_TRUE(again->_whatBroughtYouToggles[1]->isOn());
    }
}

TEST_F(StoryPages, BackWalksThePagesBackInView) {
    for (const auto& variant : Variants) {
        SCOPED_TRACE(variant.name);
        auto* screen = OpenPages(variant.screen);
        EXPECT_EQ(BackOf(screen)->gameObject()->activeSelf(), variant.screen == ScreenName::OnBoardingPart1VersionC);
        while (screen->_currentScreen < screen->PageCount() - 1) {
            if (screen->PageAt(screen->_currentScreen) == Page::WhatBroughtYou) {
                ASSERT_TRUE(Tap(screen->_whatBroughtYouToggles[0].Get()));
            } else {
                Continue(screen);
            }
            // Longer than the 0.3 s an answer takes to move on. The loop condition reads
            // _currentScreen, so with a shorter wait the same question would be tapped a second
            // time.
            RunSeconds(0.5f);
        }
        for (int i = screen->PageCount() - 2; i >= 0; --i) {
            ASSERT_TRUE(Tap(BackOf(screen)));
            RunSeconds(1.0f);
            EXPECT_EQ(screen->_currentScreen, i);
            EXPECT_EQ(PagesInView(screen), std::vector<int>{i});
        }
    }
}

TEST_F(StoryPages, HintTapsNeitherAdvanceNorCountAsTheAnswer) {
    auto* screen = OpenPages(ScreenName::OnBoardingPart1VersionB); // the hint starts at showing
    auto* first = screen->_whatBroughtYouToggles[0].Get();
    bool sawOn = false;
    // Polls in 0.02 s steps for up to 8 s, because the tick is taken back later and a single long
    // wait could miss it.
    for (int i = 0; i < 400 && !sawOn; ++i) {
        RunSeconds(0.02f);
        sawOn = first->isOn();
    }
    ASSERT_TRUE(sawOn) << "the hand ticks the first answer";
    EXPECT_FALSE(first->interactable());
    RunSeconds(1.5f);
    EXPECT_FALSE(first->isOn());
    EXPECT_TRUE(first->interactable());
    EXPECT_FALSE(screen->_clickDetected);
    EXPECT_EQ(screen->_currentScreen, 0);
    EXPECT_FALSE(ContinueShown(screen));
    EXPECT_TRUE(screen->_whatBroughtYouToggleGroup->allowSwitchOff());

    // Variant A starts the hint only on reaching the question; back stops it and frees the answers.
    auto* a = OpenPages(ScreenName::OnBoardingPart1);
    Continue(a);
    Continue(a);
    ASSERT_EQ(a->_currentScreen, 2);
    RunSeconds(TapHint::Wait + 0.1f);
    EXPECT_FALSE(a->_whatBroughtYouToggles[0]->interactable()) << "the hint has begun";
    ASSERT_TRUE(Tap(BackOf(a)));
    // Checked with no wait after the tap, so back has to free the answers at once. The doubled
    // wait that follows would give a hint still pending the time to begin.
    EXPECT_TRUE(a->_whatBroughtYouToggles[0]->interactable());
    RunSeconds(TapHint::Wait * 2);
    EXPECT_FALSE(a->_whatBroughtYouToggles[0]->isOn()) << "no hint after back";
}

TEST_F(StoryPages, SolutionTextPicksTheBoxByItsLength) {
    const struct {
        int answer;
        bool small;
    } cases[] = {{3, true}, {1, false}, {0, true}};
    auto* screen = OpenPages(ScreenName::OnBoardingPart1VersionC);
    // Pins the limit from both sides: 150 characters still go in the small box, 151 need the large
    // one. If a text is edited, these lines fail before the box checks can mislead.
    ASSERT_EQ(platform::Localization::Get("AffordableSolution/Text3").size(), 150u);
    ASSERT_EQ(platform::Localization::Get("AffordableSolution/Text1").size(), 151u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // From the second case on, the screen stands on the solution page, so back returns it to
        // the question at index 0.
        if (screen->_currentScreen != 0) {
            ASSERT_TRUE(Tap(BackOf(screen)));
            RunSeconds(0.5f);
        }
        ASSERT_TRUE(Tap(screen->_whatBroughtYouToggles[c.answer].Get()));
        RunSeconds(0.5f);
        EXPECT_EQ(screen->_currentScreen, 1);
        const std::string text = platform::Localization::Get("AffordableSolution/Text" + std::to_string(c.answer));
        EXPECT_EQ(screen->_smallBox->activeSelf(), c.small);
        EXPECT_EQ(screen->_largeBox->activeSelf(), !c.small);
        EXPECT_EQ(screen->_solutionTextSmallBox->text(), text);
        EXPECT_EQ(screen->_solutionTextLargeBox->text(), text);
    }
}

TEST_F(StoryPages, TheBoxCountsCharactersNotBytes) {
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("French"));
    auto* screen = OpenPages(ScreenName::OnBoardingPart1VersionC);
    const std::string text = platform::Localization::Get("AffordableSolution/Text3");
    // UTF-8 stores an accented letter such as é in two bytes, so 150 characters with five of them
    // take 155 bytes. A limit applied to size() would pick the large box.
    ASSERT_EQ(Utf8::CharCount(text), 150u) << "150 characters, accents included";
    ASSERT_GT(text.size(), 150u);
    ASSERT_TRUE(Tap(screen->_whatBroughtYouToggles[3].Get()));
    RunSeconds(0.5f);
    EXPECT_TRUE(screen->_smallBox->activeSelf());
    EXPECT_FALSE(screen->_largeBox->activeSelf());
    EXPECT_EQ(screen->_solutionTextSmallBox->text(), text);
}

TEST_F(StoryPages, LastDotFromTheFirstPageStepsThroughEveryPageBehindTheBlocker) {
    auto* screen = OpenPages(ScreenName::OnBoardingPart1);
    for (int i = 0; i < 3; ++i) {
        if (screen->_currentScreen == 2) {
            ASSERT_TRUE(Tap(screen->_whatBroughtYouToggles[2].Get()));
            RunSeconds(0.5f);
        } else {
            Continue(screen);
        }
    }
    ASSERT_EQ(screen->_currentScreen, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(BackOf(screen)));
        RunSeconds(0.4f);
    }
    ASSERT_EQ(screen->_currentScreen, 0);
    ASSERT_TRUE(screen->_toggles[3]->IsInteractable()) << "the dots stay tappable once the last page was seen";
    ASSERT_TRUE(Tap(screen->_toggles[3].Get()));
    EXPECT_TRUE(screen->_transparentImage->activeSelf());
    // Holds the time run since the tap. With a 0.3 s step, the first turn runs to 0.27 s and
    // expects page 0, then to 0.33 s and expects page 1; the second runs 0.6 - 0.03 - 0.33 = 0.24
    // s, to 0.57 s. The 0.01 s frames keep any overshoot inside the 0.03 s margin.
    float elapsed = platform::Engine::DefaultStep; // the tap's frame
    for (int step = 1; step <= 3; ++step) {
        const float due = step * OnBoardingStoryPages::StepSeconds;
        RunSeconds(due - 0.03f - elapsed, 0.01f);
        EXPECT_EQ(screen->_currentScreen, step - 1) << "not before " << due << " s";
        RunSeconds(0.06f, 0.01f);
        elapsed = due + 0.03f;
        EXPECT_EQ(screen->_currentScreen, step);
        if (step < 3) {
            EXPECT_TRUE(screen->_transparentImage->activeSelf());
        }
    }
    RunSeconds(0.5f);
    EXPECT_EQ(screen->_currentScreen, 3);
    EXPECT_FALSE(screen->_transparentImage->activeSelf());
    EXPECT_EQ(Current(), ScreenName::OnBoardingPart1) << "a dot never leaves for sign-up";
}

TEST_F(StoryPages, VariantCBackOnTheFirstPageReturnsToTheVideoUnlessItDidNotLoad) {
    auto* screen = OpenPages(ScreenName::OnBoardingPart1VersionC);
    ASSERT_TRUE(BackOf(screen)->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(BackOf(screen)));
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), ScreenName::OnBoardingVideo1);
    // Has to be fatal, since back() on an empty container is undefined.
    ASSERT_FALSE(_signals.empty());
    EXPECT_EQ(_signals.back().PreviousScreenName, ScreenName::OnBoardingPart1VersionC);

    Get<OnBoardingData>()->VideoNotLoaded = true;
    screen = OpenPages(ScreenName::OnBoardingPart1VersionC);
    EXPECT_FALSE(BackOf(screen)->gameObject()->activeSelf());
}

} // namespace
