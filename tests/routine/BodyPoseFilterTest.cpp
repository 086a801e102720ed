/*
 * Checks the body part and pose filter screens and their info popups: how toggles, group switches,
 * labels and pictures follow one another, and how choices are kept between visits. SetUp serves a
 * pose list from a loopback server, opens the main scene and keeps hold of the
 * CustomizeRoutineData record. Opening a screen sets its toggles from that record, and an accepted
 * Next writes the flags back and navigates. Tests read the outcome from the recorded signals, the
 * record and the screen's own objects.
 */
#include "ChoiceFixture.h"

#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIView.h"
#include "routine/FilterInfoPopup.h"
#include "routine/RoutineBody.h"
#include "routine/RoutinePoses.h"
#include "shell/effects/BounceButton.h"
#include "shell/helpers/ColorHelper.h"
#include "shell/screens/ErrorPopup.h"
#include "shell/screens/Loading.h"
#include "support/AppScreenGroups.h"

#include <gmock/gmock.h>

using namespace choice;
using ::testing::Contains;

namespace {

const std::string PosesPath = "/api/routines/pose_list";
// Waiting this long after a click lets the button's press and release run out, with 0.05 s to
// spare, before a test looks at the result.
constexpr float Bounce = BounceButton::PressTime + BounceButton::ReleaseTime + 0.05f;

// count poses with ids 1..count and names "P<id>"; the first 8 are the standing ones.
std::string PoseList(int count) {
    // The comma goes in front of every entry but the first, so the text stays valid JSON, and a
    // count of 0 gives "[]".
    std::string out = "[";
    for (int id = 1; id <= count; ++id)
        out += std::string(id > 1 ? "," : "") + R"({"id":)" + std::to_string(id) + R"(,"name":"P)" + std::to_string(id) +
               R"(","order":)" + std::to_string(id) + R"(,"image":"p.png"})";
    return out + "]";
}

class FilterScreens : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        // Twelve poses split into 8 standing and 4 floor ones; the sizes expected in the tests
        // below rest on this number.
        Server().Route("GET", PosesPath, loopback::Answer::Json(PoseList(12)));
        testsupport::RegisterScreens(testsupport::ChoiceScreens);
        testsupport::RegisterScreens(testsupport::FilterScreens);
        OpenMainScene();
        body = ScreenOf<RoutineBody>(ScreenName::RoutineBody);
        poses = ScreenOf<RoutinePoses>(ScreenName::RoutinePoses);
        customize = Record<CustomizeRoutineData>();
        // With this category and sport, Next on the body screen leads to the poses and Back leads
        // to the sports. Tests that need another route overwrite these values.
        customize->ChooseRoutineId = 3;
        customize->SelectedSportId = 31;
    }
    void OpenBody() {
        Navigate(ScreenName::RoutineBody, ScreenName::RoutineAerobic);
        Step();
        // Drops the navigation that opened the screen, so that a test counts only what its own
        // click causes.
        signals.clear();
    }
    // The pose buttons are built from the server's answer, so this needs Settle for the request
    // and one more frame, after which the buttons can be read. Button lists should be fetched
    // after it, not before.
    void OpenPoses() {
        Navigate(ScreenName::RoutinePoses);
        Settle();
        Step();
        signals.clear();
    }
    static void SetAll(const std::vector<platform::Ref<platform::Toggle>>& toggles, bool on) {
        for (const auto& toggle : toggles) toggle->SetIsOn(on);
    }
    static void SetAll(const std::vector<PoseButton*>& buttons, bool on) {
        for (auto* button : buttons) button->Toggle()->SetIsOn(on);
    }
    // A popup travels as the same signal type as a navigation and is told apart by IsPopup, so a
    // refused Next shows up here while Navigations() stays empty.
    std::vector<GoToScreenSignal> PopupsOf(ScreenName name) const {
        std::vector<GoToScreenSignal> out;
        for (const auto& signal : signals)
            if (signal.IsPopup && signal.ScreenName == name) out.push_back(signal);
        return out;
    }
    // Read from the object under the canvas rather than from the signals, because the tests need
    // the message and the error type it shows.
    static ErrorPopup* Error() { return Canvas()->FindChild(MainScene::ErrorPopupName)->GetComponent<ErrorPopup>(); }
    // Compares the picture objects themselves, not their content. It is also called with the off
    // picture, so true means only that the given one is shown.
    bool ShowsOn(platform::Image* image, const std::shared_ptr<platform::Picture>& on) const {
        return image->sprite() == on;
    }

    RoutineBody* body = nullptr;
    RoutinePoses* poses = nullptr;
    std::shared_ptr<CustomizeRoutineData> customize;
};

// ---- body parts ----

TEST_F(FilterScreens, FirstBodyVisitHasEveryPartOnAndFillsTheIdLists) {
    OpenBody();
    for (const auto* list : {&body->Uppers(), &body->Lowers()})
        for (const auto& toggle : *list) EXPECT_TRUE(toggle->isOn()) << toggle->gameObject()->name();
    EXPECT_TRUE(ShowsOn(body->AllUppersImage(), body->_onSwitchSprite));
    EXPECT_TRUE(ShowsOn(body->AllLowersImage(), body->_onSwitchSprite));
    EXPECT_EQ(body->UpperOutline()->color(), ColorHelper::RedColor);
    EXPECT_EQ(body->LowerOutline()->color(), ColorHelper::RedColor);
    // Opening the screen is enough to fill the id lists, in the same order as the toggles. The
    // chosen flags are kept in a separate list that is still empty at this point.
    const auto& uppers = customize->BodyPart.Uppers;
    ASSERT_EQ(uppers.BodyUppersIds.size(), body->Uppers().size());
    for (std::size_t i = 0; i < body->Uppers().size(); ++i) {
        const int id = RoutineBody::IdTable().at(body->Uppers()[i]->gameObject()->name());
        EXPECT_EQ(uppers.BodyUppersIds[i], id);
        EXPECT_EQ((*uppers.BodyUppers)[i].Id, id);
    }
    EXPECT_EQ(customize->BodyPart.Lowers.BodyLowersIds.size(), body->Lowers().size());
    EXPECT_TRUE(uppers.SelectedBodyUppers.empty()) << "only Next writes the flags";
    EXPECT_EQ(body->Header()->text(), platform::Localization::Get("RoutineBody/Body Filter"));
    EXPECT_THAT(Events(), Contains("routine_body_screen"));
}

TEST_F(FilterScreens, EveryBodyPartNameHasItsId) {
    std::set<int> ids;
    for (const auto* names : {&RoutineBody::UpperNames(), &RoutineBody::LowerNames()})
        for (const auto& name : *names) ids.insert(RoutineBody::IdTable().at(name));
    // The set drops duplicates, so 15 entries with 1 as the smallest and 15 as the largest mean
    // that no id in the range is left out.
    EXPECT_EQ(ids.size(), 15u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 15);
    EXPECT_EQ(RoutineBody::IdTable().at("Shoulder_Left"), 10);
    EXPECT_EQ(RoutineBody::IdTable().at("Special"), 8);
}

TEST_F(FilterScreens, SavedBodyFlagsApplyIndexForIndexMissingOnesAreOnExtraOnesIgnored) {
    const std::size_t uppers = RoutineBody::UpperNames().size();
    // Shorter than the list of parts: the first and third go off, the second is on, and the rest
    // have no flag to follow. The lower list gets three flags too many to cover the opposite case.
    customize->BodyPart.Uppers.SelectedBodyUppers = {false, true, false};
    customize->BodyPart.Lowers.SelectedBodyLowers.assign(RoutineBody::LowerNames().size() + 3, false);
    OpenBody();
    EXPECT_FALSE(body->Uppers()[0]->isOn());
    EXPECT_TRUE(body->Uppers()[1]->isOn());
    EXPECT_FALSE(body->Uppers()[2]->isOn());
    for (std::size_t i = 3; i < uppers; ++i) EXPECT_TRUE(body->Uppers()[i]->isOn()) << "no saved flag: on";
    for (const auto& toggle : body->Lowers()) EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(ShowsOn(body->AllLowersImage(), body->_offSwitchSprite));
    EXPECT_EQ(body->LowerOutline()->color(), ColorHelper::GrayColor);
    // The id list names every part, on or off, so it must not be taken for the selection.
    EXPECT_EQ(customize->BodyPart.Lowers.BodyLowersIds.size(), RoutineBody::LowerNames().size());
}

TEST_F(FilterScreens, GroupSwitchTurnsOffOnlyWithItsLastPart) {
    OpenBody();
    const auto& uppers = body->Uppers();
    // Stops one short of the end so that a part is still on after each pass. Writing i + 1 on the
    // left also avoids the unsigned wrap that size() - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < uppers.size(); ++i) {
        uppers[i]->SetIsOn(false);
        EXPECT_TRUE(ShowsOn(body->AllUppersImage(), body->_onSwitchSprite)) << i;
        EXPECT_EQ(body->UpperOutline()->color(), ColorHelper::RedColor);
    }
    uppers.back()->SetIsOn(false);
    EXPECT_TRUE(ShowsOn(body->AllUppersImage(), body->_offSwitchSprite));
    EXPECT_EQ(body->UpperOutline()->color(), ColorHelper::GrayColor);
    EXPECT_TRUE(ShowsOn(body->AllLowersImage(), body->_onSwitchSprite)) << "the other group is left alone";

    // All parts are off at this point, so the click turns them on; the click after it finds them
    // all on and does the reverse. The switch works from the parts' state, not from a flag of its
    // own.
    body->OnAllUppersClick();
    for (const auto& toggle : uppers) EXPECT_TRUE(toggle->isOn()) << "with any part off the switch turns all on";
    EXPECT_TRUE(ShowsOn(body->AllUppersImage(), body->_onSwitchSprite));
    body->OnAllUppersClick();
    for (const auto& toggle : uppers) EXPECT_FALSE(toggle->isOn()) << "with all on the switch turns all off";
    EXPECT_TRUE(ShowsOn(body->AllUppersImage(), body->_offSwitchSprite));
}

TEST_F(FilterScreens, BodyPartLabelsFollowTheirToggles) {
    OpenBody();
    Step();
    auto* part = body->Uppers()[0].Get();
    auto* label = part->GetComponent<BodyItem>()->_label.Get();
    EXPECT_EQ(label->color(), ColorHelper::RedColor);
    part->SetIsOn(false);
    EXPECT_EQ(label->color(), ColorHelper::GrayColor);
}

// One row of the table: the category and sport chosen earlier, the parts switched on, and the
// screen Next should lead to. OneLowerOn stands for the single lower part at index 2.
struct BodyNextCase {
    const char* Name;
    int Category;
    int Sport;
    bool UppersOn;
    bool OneLowerOn;
    ScreenName Next; // Intro: the screen stays
};

TEST_F(FilterScreens, BodyNextNeedsOnePartAndRoutesByCategoryAndSport) {
    // Poses are skipped only in the row where category 7 meets sport 279; the same category with
    // sport 278 still goes through them.
    const BodyNextCase cases[] = {
        {"nothing on", 3, 31, false, false, ScreenName::Intro},
        {"one lower part is enough", 3, 31, false, true, ScreenName::RoutinePoses},
        {"strengthening without poses goes to the overview", 7, 279, true, true, ScreenName::RoutineOverview},
        {"strengthening with another sport goes to the poses", 7, 278, true, false, ScreenName::RoutinePoses},
    };
    for (const BodyNextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        customize->ChooseRoutineId = c.Category;
        customize->SelectedSportId = c.Sport;
        // An accepted Next in the row before has written its flags. Emptying both lists gives the
        // row a fresh start and lets the refused row show that nothing was written.
        customize->BodyPart.Uppers.SelectedBodyUppers.clear();
        customize->BodyPart.Lowers.SelectedBodyLowers.clear();
        OpenBody();
        SetAll(body->Uppers(), c.UppersOn);
        SetAll(body->Lowers(), false);
        if (c.OneLowerOn) body->Lowers()[2]->SetIsOn(true);
        body->OnNextClicked();
        RunSeconds(Bounce);
        if (c.Next == ScreenName::Intro) {
            EXPECT_TRUE(Navigations().empty());
            ASSERT_EQ(PopupsOf(ScreenName::InfoPopup).size(), 1u);
            EXPECT_EQ(PopupsOf(ScreenName::InfoPopup)[0].Text, "InfoPopup/AllBodyPartsDisabled");
            EXPECT_TRUE(customize->BodyPart.Uppers.SelectedBodyUppers.empty()) << "nothing is written";
            // The remaining checks expect a navigation, which a refused Next does not produce.
            continue;
        }
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, c.Next);
        // The saved list holds one flag for each part, switched off ones included, so the chosen
        // part keeps its index: false, false, true, then false to the end.
        std::vector<bool> lowers(body->Lowers().size(), false);
        if (c.OneLowerOn) lowers[2] = true;
        EXPECT_EQ(customize->BodyPart.Lowers.SelectedBodyLowers, lowers);
        EXPECT_EQ(customize->BodyPart.Uppers.SelectedBodyUppers, std::vector<bool>(body->Uppers().size(), c.UppersOn));
    }
}

TEST_F(FilterScreens, BodyBackGoesToTheCategoriesOrTheSports) {
    const std::pair<int, ScreenName> cases[] = {
        {1, ScreenName::RoutineChoose}, {10, ScreenName::RoutineChoose}, {3, ScreenName::RoutineAerobic}};
    for (const auto& [category, back] : cases) {
        SCOPED_TRACE(category);
        customize->ChooseRoutineId = category;
        OpenBody();
        body->OnBackClicked();
        // There is no wait for the button here: Back has navigated by the time the call returns.
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, back);
    }
}

TEST_F(FilterScreens, PinchOutGrowsTheFigureUpToItsLimitAndPinchInResetsIt) {
    OpenBody();
    auto* figure = body->Figure();
    platform::GestureRecognizer::PinchStep({0, 0}, 100.0f, 110.0f, 100.0f);
    EXPECT_NEAR(figure->localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(figure->localScale().y, 1.1f, 1e-4f);
    // The finger distance grows by a tenth each time, yet the scale adds 0.1 rather than
    // multiplying: 1.2 here, not 1.21.
    platform::GestureRecognizer::PinchStep({0, 0}, 110.0f, 121.0f, 100.0f);
    EXPECT_NEAR(figure->localScale().x, 1.2f, 1e-4f);
    platform::GestureRecognizer::PinchStep({0, 0}, 121.0f, 133.1f, 100.0f);
    EXPECT_NEAR(figure->localScale().x, 1.3f, 1e-4f) << "the last step may pass the limit";
    // The limit is compared with the scale before a step is applied. That let the step from 1.2
    // through to 1.3, and it stops this one.
    platform::GestureRecognizer::PinchStep({0, 0}, 133.1f, 146.4f, 100.0f);
    EXPECT_NEAR(figure->localScale().x, 1.3f, 1e-4f) << "past the limit it stays";
    // Closing the fingers even slightly, from 146.4 to 140, sets the scale straight back to
    // exactly 1 instead of shrinking it by steps.
    platform::GestureRecognizer::PinchStep({0, 0}, 146.4f, 140.0f, 100.0f);
    EXPECT_EQ(figure->localScale(), glm::vec3(1.0f));

    Navigate(ScreenName::RoutinePoses);
    platform::GestureRecognizer::PinchStep({0, 0}, 100.0f, 110.0f, 100.0f);
    EXPECT_EQ(figure->localScale(), glm::vec3(1.0f)) << "only the shown screen follows a pinch";
}

// ---- poses ----

TEST_F(FilterScreens, PoseAnswerBuildsBothGroupsWithPicturesByPosition) {
    // Replaces the route from SetUp and has to come before Navigate, which sends the request. 26
    // poses make 8 standing and 18 floor ones, more than there are pictures.
    Server().Route("GET", PosesPath, loopback::Answer::Json(PoseList(26)));
    Navigate(ScreenName::RoutinePoses);
    // The answer has not been handled yet, so this is the one moment when the loading state can be
    // seen.
    EXPECT_TRUE(poses->LoadingScreen->gameObject()->activeSelf());
    EXPECT_FALSE(poses->StandingGroup()->activeSelf());
    Settle();
    Step();
    EXPECT_FALSE(poses->LoadingScreen->gameObject()->activeSelf());
    EXPECT_TRUE(poses->StandingGroup()->activeSelf());
    const auto standing = poses->StandingButtons();
    const auto floor = poses->FloorButtons();
    ASSERT_EQ(standing.size(), 8u);
    ASSERT_EQ(floor.size(), 18u);
    EXPECT_EQ(standing[0]->Id, 1);
    EXPECT_EQ(floor[0]->Id, 9);
    EXPECT_EQ(customize->PoseData.PosesFloorIds.front(), 9);
    EXPECT_EQ(customize->PoseData.PosesStandingIds.size(), 8u);
    EXPECT_EQ(standing[3]->Picture()->sprite(), poses->_posesIcons[3]);
    // Pictures are numbered through the whole list and do not restart for the floor group: the
    // first floor pose follows the 8 standing ones and takes index 8, the eighth takes 15.
    EXPECT_EQ(floor[0]->Picture()->sprite(), poses->_posesIcons[8]);
    EXPECT_EQ(floor[7]->Picture()->sprite(), poses->_posesIcons[15]);
    EXPECT_EQ(floor[8]->Picture()->sprite(), nullptr) << "a pose past the pictures shows none";
    // Switching normally swaps the coloured picture for the black and white one at the same index.
    // A pose without a picture has to stay empty instead of reading past the end of either list.
    floor[8]->Toggle()->SetIsOn(false);
    EXPECT_EQ(floor[8]->Picture()->sprite(), nullptr);
    standing[3]->Toggle()->SetIsOn(false);
    EXPECT_EQ(standing[3]->Picture()->sprite(), poses->_posesIconsBlackWhite[3]);
    standing[3]->Toggle()->SetIsOn(true);
    EXPECT_EQ(standing[3]->Picture()->sprite(), poses->_posesIcons[3]);
    EXPECT_THAT(Events(), Contains("routinePoses_screen"));
}

TEST_F(FilterScreens, SavedPoseFlagsApplyIndexForIndexAndSwitchesFollow) {
    // Two flags for eight standing poses and seven for four floor ones, so both a list that is too
    // short and one that is too long are covered.
    customize->PoseData.SelectedStandingPoses = {false, true};
    customize->PoseData.SelectedFloorPoses = {false, false, false, false, false, false, false};
    OpenPoses();
    const auto standing = poses->StandingButtons();
    EXPECT_FALSE(standing[0]->Toggle()->isOn());
    EXPECT_TRUE(standing[1]->Toggle()->isOn());
    EXPECT_TRUE(standing[5]->Toggle()->isOn()) << "no saved flag: chosen";
    EXPECT_EQ(poses->AllStandingImage()->sprite(), poses->_onSwitchSprite);
    for (auto* button : poses->FloorButtons()) EXPECT_FALSE(button->Toggle()->isOn()) << "extra flags are ignored";
    EXPECT_EQ(poses->AllFloorImage()->sprite(), poses->_offSwitchSprite);

    // The first pose is off, so this click turns the whole group on, and only the second click
    // turns it off.
    poses->OnAllStandingClicked();
    for (auto* button : poses->StandingButtons()) EXPECT_TRUE(button->Toggle()->isOn());
    poses->OnAllStandingClicked();
    for (auto* button : poses->StandingButtons()) EXPECT_FALSE(button->Toggle()->isOn());
    EXPECT_EQ(poses->AllStandingImage()->sprite(), poses->_offSwitchSprite);
}

// One row of the table. At most one of Popup and Error is set, and with both null Next is expected
// to go on to the overview. Floor switches on just the pose at index 1, to show that a single one
// is enough.
struct PoseNextCase {
    const char* Name;
    int Category;
    bool Standing;
    bool Floor;
    const char* Popup;  // the info popup's text, or null
    const char* Error;  // the error popup's text, or null
};

TEST_F(FilterScreens, PoseNextNeedsOnePoseAndStrengtheningNeedsBothGroups) {
    const PoseNextCase cases[] = {
        {"no pose", 3, false, false, "InfoPopup/WeNeedAtLeastOnePose", nullptr},
        {"floor only is enough elsewhere", 3, false, true, nullptr, nullptr},
        {"strengthening with floor only", 7, false, true, nullptr, "InfoPopup/Strengthening"},
        {"strengthening with standing only", 7, true, false, nullptr, "InfoPopup/Strengthening"},
        {"strengthening with both", 7, true, true, nullptr, nullptr},
    };
    for (const PoseNextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        customize->ChooseRoutineId = c.Category;
        // Flags written by an accepted row would otherwise still be there when a later row checks
        // that nothing was written.
        customize->PoseData.SelectedStandingPoses.clear();
        customize->PoseData.SelectedFloorPoses.clear();
        OpenPoses();
        SetAll(poses->StandingButtons(), c.Standing);
        SetAll(poses->FloorButtons(), false);
        if (c.Floor) poses->FloorButtons()[1]->Toggle()->SetIsOn(true);
        poses->OnNextClicked();
        RunSeconds(Bounce);
        // The two refusals take different ways: no pose at all sends an info popup signal, while a
        // missing group in category 7 puts its text on the error popup.
        if (c.Popup || c.Error) {
            EXPECT_TRUE(Navigations().empty());
            if (c.Popup) {
                ASSERT_EQ(PopupsOf(ScreenName::InfoPopup).size(), 1u);
                EXPECT_EQ(PopupsOf(ScreenName::InfoPopup)[0].Text, c.Popup);
            } else {
                EXPECT_EQ(Error()->Message(), c.Error);
                EXPECT_EQ(Error()->ErrorType(), ErrorTypes::Timeout);
                // Closed by hand, since the same popup object serves the next row and would
                // otherwise still be open there.
                Error()->gameObject()->SetActive(false);
            }
            EXPECT_TRUE(customize->PoseData.SelectedStandingPoses.empty()) << "nothing is written";
            continue;
        }
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, ScreenName::RoutineOverview);
        EXPECT_EQ(Navigations()[0].PreviousScreenName, ScreenName::RoutinePoses);
        // All 8 standing flags are written even when the whole group is off, which is what the
        // floor only row in category 3 checks.
        EXPECT_EQ(customize->PoseData.SelectedStandingPoses, std::vector<bool>(8, c.Standing));
        std::vector<bool> floor(4, false);
        floor[1] = true;
        EXPECT_EQ(customize->PoseData.SelectedFloorPoses, floor);
    }
}

TEST_F(FilterScreens, PoseRowsTakeTheLanguagesInsets) {
    // Each row holds the language number and the left insets of the standing and floor rows.
    // Languages 2 and 3 have their own pair, while 1 and 0 share one.
    const std::tuple<int, float, float> cases[] = {{2, -261.0f, -209.0f}, {3, -252.0f, -198.0f}, {1, -230.0f, -273.0f}, {0, -230.0f, -273.0f}};
    for (const auto& [language, standing, floor] : cases) {
        SCOPED_TRACE(language);
        EXPECT_FLOAT_EQ(RoutinePoses::InsetsFor(language).Standing, standing);
        EXPECT_FLOAT_EQ(RoutinePoses::InsetsFor(language).Floor, floor);
    }
    OpenPoses();
    // No language is set in this test, so the rows show the pair shared by 0 and 1.
    EXPECT_FLOAT_EQ(poses->StandingRow()->padding().left, -230.0f);
    EXPECT_FLOAT_EQ(poses->FloorRow()->padding().left, -273.0f);
}

TEST_F(FilterScreens, FailedPoseListShowsTheMessageAndLeavesEmptyGroups) {
    // Replaces the good answer before the screen asks for it: a 400 status with an error body.
    Server().Route("GET", PosesPath, loopback::Answer::Json(R"({"error":"1","message":"No poses today"})", 400));
    Navigate(ScreenName::RoutinePoses);
    Settle();
    Step();
    EXPECT_TRUE(poses->StandingButtons().empty());
    // A failed request must still end the loading state: the group is shown although it has no
    // buttons, and the loading screen is gone.
    EXPECT_TRUE(poses->StandingGroup()->activeSelf());
    EXPECT_FALSE(poses->LoadingScreen->gameObject()->activeSelf());
    EXPECT_EQ(Error()->ErrorType(), ErrorTypes::BackendValidation);
    // The text only has to be present; it is not compared with the one the server sent.
    EXPECT_FALSE(Error()->Message().empty());
}

TEST_F(FilterScreens, PoseBackGoesToTheSportsForPainReliefElseToTheBody) {
    // Category 2 goes back past the body screen, which other categories such as 3 return to.
    for (const auto& [category, back] : {std::pair{2, ScreenName::RoutineAerobic}, std::pair{3, ScreenName::RoutineBody}}) {
        customize->ChooseRoutineId = category;
        OpenPoses();
        poses->OnBackClicked();
        ASSERT_EQ(Navigations().size(), 1u);
        EXPECT_EQ(Navigations()[0].ScreenName, back);
    }
}

TEST_F(FilterScreens, InfoPopupsRunTheirCallbackOnceOnGotIt) {
    for (ScreenName name : {ScreenName::PosesInfoPopup, ScreenName::JointsInfoPopup}) {
        auto* popup = ScreenOf<FilterInfoPopup>(name);
        ASSERT_NE(popup, nullptr);
        int closed = 0;
        GoToScreenSignal signal;
        signal.ScreenName = name;
        signal.IsPopup = true;
        signal.IsForced = true;
        signal.ConfirmCallback = [&closed] { ++closed; };
        // Fired on the bus directly, without going through a screen's button, so that the test can
        // supply its own callback.
        Bus().Fire(signal);
        EXPECT_TRUE(popup->SimpleView()->isVisible());
        popup->GotItClicked();
        RunSeconds(Bounce);
        // GotItClicked has already closed the popup by now. This second close must not run the
        // callback again, so the count stays at 1 and does not reach 2.
        popup->ClosePopUp();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(popup->IsActive);
    }
}

} // namespace
