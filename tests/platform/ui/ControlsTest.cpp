/*
 * Drives buttons, gestures and toggles with simulated touches and checks which events come out. A
 * touch sent through Input goes to the topmost view that blocks it, and a button that accepts it
 * appends its name to taps; grouped toggles append their index and new value to changes. Both
 * lists keep the order of the calls, and tests clear them to look at one step alone.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::test {
namespace {

class ControlsTest : public UiFixture {
protected:
    // A 200x100 button at offset from the screen centre, counting its taps.
    Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 offset = {0, 0}) {
        GameObject* object = MakeView(name, parent, {200, 100}, offset);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick.AddListener([this, name] { taps.push_back(name); });
        GameObject* label = MakeView("Label", object);
        label->AddComponent<Text>()->SetText(name + " label");
        return button;
    }

    std::vector<std::string> taps;
};

TEST_F(ControlsTest, TapRunsTheButtonOnlyWhenItCanTakeInput) {
    struct Case {
        const char* what;
        void (*setUp)(Button&, GameObject& canvas);
        bool taps;
    };
    const Case cases[] = {
        {"plain", [](Button&, GameObject&) {}, true},
        {"inactive object", [](Button& b, GameObject&) { b.gameObject()->SetActive(false); }, false},
        {"inactive parent", [](Button&, GameObject& c) { c.SetActive(false); }, false},
        {"not interactable", [](Button& b, GameObject&) { b.SetInteractable(false); }, false},
        {"disabled component", [](Button& b, GameObject&) { b.SetEnabled(false); }, false},
        {"group not interactable",
         [](Button&, GameObject& c) { c.AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
    };
    for (const Case& c : cases) {
        // googletest has already run SetUp once before the test body and runs TearDown once after
        // it. These extra calls give each case a new scene, so both must stand being run twice in
        // a row.
        SetUp();
        Button* button = MakeButton("Ok", canvas);
        c.setUp(*button, *canvas);
        Input::Tap(Centre());
        // Each case tries two ways in: the touch above and this direct call, which returns whether
        // the button ran. An accepting button therefore counts 2 taps, a refusing one 0.
        EXPECT_EQ(button->Click(), c.taps) << c.what;
        EXPECT_EQ(taps.size(), c.taps ? 2u : 0u) << c.what;
        taps.clear();
        TearDown();
    }
}

TEST_F(ControlsTest, TapGoesToTheTopMostViewAndMissesOutsideIt) {
    GameObject* low = MakeCanvas("Low", -1);
    MakeButton("Below", low);
    MakeButton("Under", canvas);
    MakeButton("Over", canvas); // later sibling: drawn above "Under"
    // All three buttons lie under this point. Canvas order -1 puts "Below" beneath the others, and
    // the single entry in taps shows that a touch taken on top is not passed on as well.
    Input::Tap(Centre());
    Input::Tap(Centre() + glm::vec2(150, 0)); // outside the 200-wide buttons
    EXPECT_EQ(taps, std::vector<std::string>{"Over"});
}

TEST_F(ControlsTest, ViewGroupThatBlocksNoTouchesLetsThemThroughToWhatIsBehind) {
    MakeButton("Behind", canvas);
    GameObject* popup = MakeView("Popup", canvas, {400, 400});
    popup->AddComponent<Image>(); // a full backdrop over the button
    auto* group = popup->AddComponent<CanvasGroup>();
    // The popup has no click listener, yet it takes the touch, so the button behind gets nothing
    // until the group stops blocking.
    Input::Tap(Centre());
    EXPECT_TRUE(taps.empty());
    group->SetBlocksRaycasts(false);
    Input::Tap(Centre());
    EXPECT_EQ(taps, std::vector<std::string>{"Behind"});
}

TEST_F(ControlsTest, ADragPastTheThresholdSendsNoClickButDragEvents) {
    MakeButton("Row", canvas);
    // The listeners sit on the canvas while the drag starts on the button, so the events must
    // reach a parent of the touched view.
    auto* events = canvas->AddComponent<PointerEvents>();
    int begin = 0, end = 0;
    events->onBeginDrag.AddListener([&](PointerEventData&) { ++begin; });
    events->onEndDrag.AddListener([&](PointerEventData&) { ++end; });
    Input::Drag(Centre(), Centre() + glm::vec2(0, 40));
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(begin, 1);
    EXPECT_EQ(end, 1);
    Input::Drag(Centre(), Centre() + glm::vec2(0, 5), 2); // within the threshold: still a tap
    EXPECT_EQ(taps, std::vector<std::string>{"Row"});
}

TEST_F(ControlsTest, LongStrokesAreSwipesInTheirMainDirection) {
    std::vector<SwipeDirection> swipes;
    GestureRecognizer::onSwipe().AddListener([&](const SwipeGesture& s) { swipes.push_back(s.direction); });
    std::vector<float> pinch;
    GestureRecognizer::onPinch().AddListener([&](const PinchGesture& p) { pinch.push_back(p.totalScale); });
    // Moves of (-300, 40) and (20, 400) count as Left and Up by their larger component, with y
    // growing upwards; (30, 20) is only about 36 long. The pinch ends at 200 / 100 = 2 times its
    // first spread, with one event per step.
    Input::Drag({500, 500}, {200, 540});
    Input::Drag({500, 500}, {520, 900});
    Input::Drag({500, 500}, {530, 520}); // too short
    Input::Pinch({500, 500}, 100, 200, 4);
    EXPECT_EQ(swipes, (std::vector<SwipeDirection>{SwipeDirection::Left, SwipeDirection::Up}));
    ASSERT_EQ(pinch.size(), 4u);
    EXPECT_FLOAT_EQ(pinch.back(), 2.0f);
}

class ToggleGroupTest : public ControlsTest {
protected:
    // Places toggles 100 wide at intervals of 150, so they do not overlap and a tap reaches just
    // one. Whatever the group switches while it is set up, through the Step, is cleared from
    // changes, so tests see only what they cause themselves.
    void MakeGroup(bool allowSwitchOff, int count = 3) {
        group = canvas->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < count; ++i) {
            GameObject* object = MakeView("Toggle" + std::to_string(i), canvas, {100, 100}, {i * 150.0f, 0});
            object->AddComponent<Image>();
            auto* toggle = object->AddComponent<Toggle>();
            toggle->onValueChanged.AddListener([this, i](bool on) { changes.push_back({i, on}); });
            toggle->SetGroup(group);
            toggles.push_back(toggle);
        }
        Step();
        changes.clear();
    }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (auto* t : toggles) states.push_back(t->isOn());
        return states;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::pair<int, bool>> changes;
};

TEST_F(ToggleGroupTest, SetWithoutNotifyChangesTheValueSilently) {
    GameObject* object = MakeView("Free", canvas);
    auto* toggle = object->AddComponent<Toggle>();
    int calls = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++calls; });
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(calls, 0);
    // The silent set left the toggle on, so this is a real change and makes the one call.
    toggle->SetIsOn(false);
    toggle->SetIsOn(false); // no change, no call
    EXPECT_EQ(calls, 1);
}

TEST_F(ToggleGroupTest, GroupWithoutSwitchOffStartsWithOneOnAndKeepsIt) {
    MakeGroup(false);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    Input::Tap(Input::ScreenCenter(toggles[2]->gameObject()));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    changes.clear();
    toggles[2]->Press(); // the last one on stays on, and says so
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The value did not change, yet the listener hears true again, unlike the repeated
    // SetIsOn(false) on a free toggle.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{2, true}}));
}

TEST_F(ToggleGroupTest, GroupThatAllowsSwitchOffLetsAllGoOffAndSilentSetTurnsOthersOffSilently) {
    MakeGroup(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    toggles[1]->Press();
    toggles[1]->Press();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    toggles[0]->SetIsOn(true);
    changes.clear();
    // Toggle 0 is on at this point. The group's rule still turns it off, but without a call for
    // either toggle.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleGroupTest, DisabledGroupAppliesNoRules) {
    MakeGroup(false);
    group->SetEnabled(false);
    // Toggle 0 starts on. With the rules off, pressing 1 leaves {true, true, false} and pressing 0
    // then gives {false, true, false}; under the group the second press would have ended in {true,
    // false, false}.
    toggles[1]->Press();
    toggles[0]->Press();
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    group->SetEnabled(true); // its rules come back: the extra ones go off, one stays on
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace platform::test
