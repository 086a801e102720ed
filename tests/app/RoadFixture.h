#pragma once
#include "app/DemoAppFixture.h"

#include <gtest/gtest.h>

#include <string>

// The steps the whole-road tests share, as a person takes them on the text display.
class RoadFixture : public DemoAppFixture {
protected:
    // From the first start's Signup: the guest sign-up and the onboarding pages to the first routine's player.
    void SignUpAsAGuestToTheFirstRoutine() {
        ASSERT_TRUE(Runs("tap Signup/Guest"));
        ASSERT_TRUE(Runs("expect LanguageSelection 10"));
        ASSERT_TRUE(Runs("toggle LanguageSelection/Option0"));
        ASSERT_TRUE(Runs("tap LanguageSelection/Continue"));
        ASSERT_TRUE(Runs("expect StretchingStyle 5"));
        ASSERT_TRUE(Runs("toggle StretchingStyle/Option2"));
        ASSERT_TRUE(Runs("swipe left"));
        ASSERT_TRUE(Runs("expect LengthOfTime 5"));
        ASSERT_TRUE(Runs("toggle LengthOfTime/Option1"));
        ASSERT_TRUE(Runs("tap LengthOfTime/Continue"));
        ASSERT_TRUE(Runs("expect Sheet/Ok 5"));
        ASSERT_TRUE(Runs("tap Sheet/Ok"));
        ASSERT_TRUE(Runs("expect Routine 5"));
    }
    // On Home: a minute button and Start, which opens the routine choice.
    void HomeMinutesAndStart() {
        ASSERT_TRUE(Runs("expect NavigationBar/HomeTab 15"));
        ASSERT_TRUE(Runs("tap Home/Minutes1"));
        ASSERT_TRUE(Runs("expect Home/Start 2"));
        ASSERT_TRUE(Runs("tap Home/Start"));
    }
    // On the routine choice: the surprise pick and the overview's Next, which enters the player.
    void SurpriseToThePlayer() {
        // The surprise picks from the categories once they are in.
        ASSERT_TRUE(Runs("expect RoutineChoose/Box1 10"));
        ASSERT_TRUE(Runs("tap RoutineChoose/Surprise"));
        ASSERT_TRUE(Runs("expect RoutineOverview/Next 10"));
        ASSERT_TRUE(Runs("tap RoutineOverview/Next"));
    }
    // From the first start: the guest sign-up and the first routine started, past its review prompt.
    void NewGuestStartsTheFirstRoutine() {
        ASSERT_TRUE(Runs("expect Intro 15"));
        ASSERT_TRUE(Runs("expect Signup 30"));
        SignUpAsAGuestToTheFirstRoutine();
        ASSERT_TRUE(Runs("expect Routine/Start 30"));
        ASSERT_TRUE(Runs("tap Routine/Start"));
        CloseTheReview();
    }
    // From the first start: the guest sign-up, the first routine played to its end screen, and Home.
    void NewGuestThroughTheFirstRoutineToHome() {
        NewGuestStartsTheFirstRoutine();
        CloseTheBadge();
        OpenThePoints();
        ASSERT_TRUE(Runs("tap RoutineEnd/Close"));
        ASSERT_TRUE(Runs("expect Home 30"));
    }
    // On Home, up to the playing routine: a minute button, Start, the surprise pick, the overview.
    void HomeToThePlayer() {
        HomeMinutesAndStart();
        SurpriseToThePlayer();
        ASSERT_TRUE(Runs("expect Routine/Start 30"));
        ASSERT_TRUE(Runs("tap Routine/Start"));
    }
    // On Home, a minute button and Start, then the whole choice to the overview.
    void HomeThroughTheFiltersToTheOverview() {
        HomeMinutesAndStart();
        CardSportBodyAndPosesToTheOverview();
    }
    // On the routine choice: the third category's card, its running icon, the neck and the first
    // standing pose left out, to the overview; nothing is tapped there yet.
    void CardSportBodyAndPosesToTheOverview() {
        ASSERT_TRUE(Runs("expect RoutineChoose/Box3 10"));
        ASSERT_TRUE(Runs("tap RoutineChoose/Box3"));
        ASSERT_TRUE(Runs("expect RoutineChooseInfo/Start 5"));
        ASSERT_TRUE(Runs("tap RoutineChooseInfo/Start"));
        ASSERT_TRUE(Runs("expect RoutineAerobic/Icon3 10"));
        ASSERT_TRUE(Runs("toggle RoutineAerobic/Icon3"));
        ASSERT_TRUE(Runs("expect RoutineBody/Next 10"));
        ASSERT_TRUE(Runs("toggle RoutineBody/Neck"));
        ASSERT_TRUE(Runs("tap RoutineBody/Next"));
        ASSERT_TRUE(Runs("expect RoutinePoses/Pose1 10"));
        ASSERT_TRUE(Runs("toggle RoutinePoses/Pose1"));
        ASSERT_TRUE(Runs("tap RoutinePoses/Next"));
        ASSERT_TRUE(Runs("expect RoutineOverview/Next 10"));
    }
    // A user's first routine: the review prompt holds it before the first pose.
    void CloseTheReview() {
        ASSERT_TRUE(Runs("expect ReviewOptions/Yes 30"));
        ASSERT_TRUE(Runs("tap ReviewOptions/Yes"));
    }
    // The badge the routine won pops up on the player once it has ended; closed from its backdrop.
    void CloseTheBadge() {
        ASSERT_TRUE(Runs("expect Routine/FullscreenButton 200"));
        ASSERT_TRUE(Runs("wait 1.5"));
        ASSERT_TRUE(Runs("tap Routine/FullscreenButton"));
    }
    // The end screen's first panel, then its points, until Close can be tapped.
    void OpenThePoints() {
        ASSERT_TRUE(Runs("expect RoutineEnd/Tap 30"));
        ASSERT_TRUE(Runs("tap RoutineEnd/Tap"));
        ASSERT_TRUE(Runs("expect RoutineEnd/Close 30"));
    }
    // From Home through a routine of a known user to its end, and Home again.
    void HomeThroughARoutine() {
        HomeToThePlayer();
        CloseTheBadge();
        OpenThePoints();
        ASSERT_TRUE(Runs("tap RoutineEnd/Close"));
        ASSERT_TRUE(Runs("expect Home 30"));
    }

    // Without the whole display in the message when it fails.
    static ::testing::AssertionResult Holds(const std::string& display, const std::string& part) {
        if (display.find(part) != std::string::npos) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the display never showed " << part;
    }
};
