/*
 * Checks the dial in two layers. The first tests call the WheelMath functions with plain numbers:
 * finger direction, drag step, reading and glide. The WheelView tests then put a Wheel on a canvas
 * and move it by glides and by simulated pointer input, counting the calls of its release
 * callback. Two angles run through both layers: the turn, which grows clockwise from the top, and
 * the reading, which is 360 minus the turn and from which the minutes come at 6 degrees each.
 */
#include "home/Wheel.h"
#include "home/WheelMath.h"

#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/runtime/Time.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ---- the arithmetic ----

TEST(WheelMath, TouchDirectionIsTheAngleFromStraightUp) {
    // y grows upwards, so {100, 200} lies straight above the centre. The result runs from 0 to 180
    // and has no sign; which side the finger is on has to be judged separately, as DragStep does.
    const glm::vec2 c(100, 100);
    EXPECT_NEAR(WheelMath::TouchDirection({100, 200}, c), 0.0f, 1e-4f);
    EXPECT_NEAR(WheelMath::TouchDirection({200, 100}, c), 90.0f, 1e-4f);
    EXPECT_NEAR(WheelMath::TouchDirection({0, 100}, c), 90.0f, 1e-4f) << "left and right read alike";
    EXPECT_NEAR(WheelMath::TouchDirection({100, 0}, c), 180.0f, 1e-4f);
    EXPECT_NEAR(WheelMath::TouchDirection({200, 200}, c), 45.0f, 1e-3f);
    EXPECT_EQ(WheelMath::TouchDirection(c, c), 0.0f) << "the centre itself has no direction";
}

TEST(WheelMath, DragTurnsByTheDirectionChangeOnEachSideWithinBounds) {
    const glm::vec2 c(0, 0);
    struct Case {
        const char* name;
        float angle, prev;
        glm::vec2 point;
        float expected;
    };
    // The change in direction is added on the right and subtracted on the left, and the sum is
    // held between 20 and 200. In the third row 180 - 90 = 90 is taken from 100, which gives 10
    // and is raised to 20. The point {10, 10} is about 14 px from the centre and so turns nothing.
    const Case cases[] = {
        {"right of the centre turns on", 50, 45, {100, 0}, 95},         // direction 90: +45
        {"left of the centre turns back", 100, 45, {-100, 0}, 55},      // direction 90: -45
        {"level with the centre counts as left", 100, 90, {0, -100}, 20}, // 180: -90, held at 20
        {"within 20 px nothing turns", 100, 10, {10, 10}, 100},
        {"held at the upper bound", 190, 0, {1, -100}, 200},             // about +179
        {"held at the lower bound", 30, 90, {1, 100}, 20},               // about -89
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto step = WheelMath::DragStep(k.angle, k.prev, k.point, c, 20, 200);
        EXPECT_NEAR(step.Angle, k.expected, 1e-3f);
        // The new direction is kept even when the angle did not move, near the centre or at a
        // bound. The next step is then measured from where the finger is now, and the dial does
        // not jump.
        EXPECT_NEAR(step.PrevAngle, WheelMath::TouchDirection(k.point, c), 1e-4f) << "the direction is kept";
    }
}

TEST(WheelMath, ReadingAndMinutes) {
    struct Case {
        float turn;
        float reading;
        int minutes;
    };
    // A turn of 18 reads 360 - 18 = 342, and the 18 degrees missing from a full circle make 3
    // minutes. Turns of 0 and 360 both read 360 and so show 0 minutes, not 60.
    const Case cases[] = {{18, 342, 3}, {90, 270, 15}, {180, 180, 30}, {360, 360, 0}, {0, 360, 0}, {354, 6, 59},
                          {6, 354, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.turn);
        EXPECT_NEAR(WheelMath::ReadAngle(k.turn), k.reading, 1e-3f);
        EXPECT_EQ(WheelMath::ShownMinutes(WheelMath::ReadAngle(k.turn)), k.minutes);
    }
    EXPECT_FLOAT_EQ(WheelMath::NormalizeReading(359.99999f), 360.0f) << "a hair under a full turn is no turn";
}

TEST(WheelMath, GlideIsLinearAndEndsAtItsTarget) {
    bool done = false;
    EXPECT_FLOAT_EQ(WheelMath::Glide(0, 100, 0.25f, 0.5f, done), 50);
    EXPECT_FALSE(done);
    // Twice the duration has passed. The value stays at the target of 20, where a plain linear
    // formula would run on to -60.
    EXPECT_FLOAT_EQ(WheelMath::Glide(100, 20, 1.0f, 0.5f, done), 20);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(WheelMath::Glide(10, 400, 0.0f, 0.0f, done), 400) << "no duration: at the end at once";
    EXPECT_TRUE(done);
}

// ---- the component ----

class WheelView : public platform::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* dial = MakeView("Dial", canvas, {400, 400});
        image = dial->AddComponent<platform::Image>();
        auto* fill = MakeView("Fill", canvas, {400, 400});
        fillImage = fill->AddComponent<platform::Image>();
        // The fill covers the same area as the dial, so it must not take the presses meant for it.
        fillImage->SetRaycastTarget(false);
        wheel = dial->AddComponent<Wheel>();
        wheel->UIElement = image;
        wheel->_fillWheel = fillImage;
        wheel->OnWheelReleased = [this] { ++releases; };
        Step();
    }
    // Goes through Angle(), the reading. WheelAngle() gives the turn instead.
    int Minutes() const { return WheelMath::ShownMinutes(wheel->Angle()); }

    platform::Image* image = nullptr;
    platform::Image* fillImage = nullptr;
    Wheel* wheel = nullptr;
    int releases = 0;
};

TEST_F(WheelView, GlideTurnsTheElementOverItsTimeThenRunsTheReleaseOnce) {
    wheel->SetWheelAngle(90, 0.5f);
    EXPECT_TRUE(wheel->IsMoving);
    RunSeconds(0.25f);
    // Half of 90 is a turn of 45, read as 315. The tolerance allows for the glide moving in whole
    // frames.
    EXPECT_NEAR(wheel->Angle(), 360 - 45, 1.5f) << "half way";
    EXPECT_EQ(releases, 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(wheel->IsMoving);
    EXPECT_EQ(Minutes(), 15);
    EXPECT_FLOAT_EQ(wheel->WheelAngle(), 90);
    EXPECT_EQ(releases, 1);
    // A turn of 90 out of 360 fills a quarter.
    EXPECT_NEAR(fillImage->fillAmount(), 0.25f, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(releases, 1);
}

TEST_F(WheelView, ZeroTimeGlideEndsOnTheNextFrameAndIsNotBounded) {
    // Even without a duration the glide ends in a frame and not inside the call, hence the Step
    // before the checks.
    wheel->SetWheelAngle(360, 0);
    Step();
    EXPECT_FALSE(wheel->IsMoving);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Minutes(), 0) << "a full turn reads as none";
    EXPECT_NEAR(fillImage->fillAmount(), 0.0f, 1e-4f) << "and shows an empty fill";
}

TEST_F(WheelView, BrokenOffGlideKeepsTheAngleFromBeforeIt) {
    wheel->UpdateAngle(60);
    wheel->SetWheelAngle(180, 0.5f);
    RunSeconds(0.2f);
    wheel->SetDefaultLerpTimeAndStopMoving();
    // By then the glide had come 0.2 / 0.5 of the way, to about 108, yet the angle is the 60 set
    // before it. The release callback does not run for a glide that was broken off.
    EXPECT_FLOAT_EQ(wheel->WheelAngle(), 60);
    EXPECT_FLOAT_EQ(wheel->LerpTime(), Wheel::DefaultLerpTime);
    RunSeconds(1);
    EXPECT_EQ(releases, 0);
}

TEST_F(WheelView, GlidesStandStillWhileTimeIsFrozen) {
    wheel->SetWheelAngle(180, 0.5f);
    platform::Time::SetTimeScale(0);
    // Glides run on scaled time, so these two seconds do not move the dial. The scale is put back
    // to 1 before the glide can finish.
    RunSeconds(2);
    EXPECT_TRUE(wheel->IsMoving);
    platform::Time::SetTimeScale(1);
    RunSeconds(0.6f);
    EXPECT_EQ(Minutes(), 30);
}

TEST_F(WheelView, FingerTurnsTheDialWithinItsBoundsAndReleases) {
    const glm::vec2 c = platform::Input::ScreenCenter(image->gameObject());
    wheel->UpdateAngle(20);
    // From straight up round the right side to straight down (released just right of it): +180, held at 200.
    platform::Input::PointerDown(c + glm::vec2(0, 150));
    EXPECT_TRUE(wheel->WheelBeingHeld());
    for (int i = 1; i <= 9; ++i) {
        // Nine steps of 18 degrees bring the finger to 162 degrees and the dial from 20 to 182.
        // Sine is used for x and cosine for y because the angle starts at the top.
        const float a = glm::radians(18.0f * i);
        platform::Input::PointerMove(c + 150.0f * glm::vec2(std::sin(a), std::cos(a)));
    }
    // The release adds the last 18 degrees or so. The 0.01 keeps the finger right of the centre;
    // exactly below it the step would count as left and turn the dial back.
    platform::Input::PointerUp(c + glm::vec2(0.01f, -150));
    EXPECT_NEAR(wheel->WheelAngle(), 200, 1e-3f);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(wheel->WheelBeingHeld());
}

TEST_F(WheelView, TouchesNearTheCentreDoNotTurnIt) {
    const glm::vec2 c = platform::Input::ScreenCenter(image->gameObject());
    wheel->UpdateAngle(90);
    // Both points are 15 px from the centre, inside the 20 px in which nothing turns. Further out
    // the same quarter circle would add 90 degrees.
    platform::Input::Drag(c + glm::vec2(0, 15), c + glm::vec2(15, 0));
    EXPECT_FLOAT_EQ(wheel->WheelAngle(), 90);
}

TEST_F(WheelView, PressEndsAGlide) {
    wheel->SetWheelAngle(180, 0.5f);
    RunSeconds(0.1f);
    platform::Input::PointerDown(platform::Input::ScreenCenter(image->gameObject()) + glm::vec2(0, 150));
    EXPECT_FALSE(wheel->IsMoving);
}

} // namespace
