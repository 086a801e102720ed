/*
 * Exercises six small controls one at a time on a canvas, sending pointer events through
 * platform::Input where the control depends on them. The tests fill the components' fields by hand
 * and then step frames, since some of the controls do their work per frame. SmallControls adds
 * nothing to UiFixture, so each test builds the objects it needs.
 */
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/runtime/Transform.h"
#include "shell/controls/CircleFill.h"
#include "shell/controls/FixScrollRect.h"
#include "shell/controls/LineDrawer.h"
#include "shell/controls/Rotator.h"
#include "shell/controls/VanteloAccordion.h"
#include "shell/controls/WebGLPressHandler.h"
#include "support/UiFixture.h"

#include <cmath>

using platform::GameObject;

class SmallControls : public platform::test::UiFixture {};

// The first Step runs with _wheelImage unset: the circle must keep its 0.6 and the handler its
// zero angle. Once the wheel is set, its amount overwrites that of the circle.
TEST_F(SmallControls, CircleFillFollowsTheDialAndTurnsTheArcEnds) {
    auto* fill = MakeView("Fill", canvas)->AddComponent<CircleFill>();
    auto* circle = MakeView("Circle", canvas)->AddComponent<platform::Image>();
    fill->circleFillImage = circle;
    fill->fillHandler = RectOf(MakeView("Handler", canvas));
    fill->handlerEdgeImage = RectOf(MakeView("Edge", canvas));
    circle->SetFillAmount(0.6f);
    Step();
    EXPECT_FLOAT_EQ(circle->fillAmount(), 0.6f) << "without a dial nothing happens";
    EXPECT_NEAR(fill->fillHandler->localEulerAngles().z, 0.0f, 1e-3f);

    auto* wheel = MakeView("Wheel", canvas)->AddComponent<platform::Image>();
    wheel->SetFillAmount(0.25f);
    fill->_wheelImage = wheel;
    Step();
    EXPECT_FLOAT_EQ(circle->fillAmount(), 0.25f);
    // A fill of 0.25 is a quarter turn, 0.25 * 360 = 90 degrees. The handler turns by -90, which
    // localEulerAngles gives as 270, and the edge image turns the other way, to 90.
    EXPECT_NEAR(fill->fillHandler->localEulerAngles().z, 270.0f, 1e-3f); // -90
    EXPECT_NEAR(fill->handlerEdgeImage->localEulerAngles().z, 90.0f, 1e-3f);
}

// Sixty frames give 6 degrees, so 0.1 per frame. The second run uses frames of 1/30 s and still
// adds 6, because the turn is not scaled by the frame time.
TEST_F(SmallControls, RotatorTurnsItsSpeedInDegreesEveryFrame) {
    auto* rotator = GameObject::Create("Spinner")->AddComponent<Rotator>();
    RunFrames(60);
    EXPECT_NEAR(rotator->transform()->localEulerAngles().z, 6.0f, 1e-2f);
    RunFrames(60, 1.0f / 30.0f); // frames, not seconds
    EXPECT_NEAR(rotator->transform()->localEulerAngles().z, 12.0f, 1e-2f);
}

// The count is already 1 before PointerUp, and the release must not add to it.
TEST_F(SmallControls, PressHandlerFiresOnPressNotOnRelease) {
    GameObject* target = MakeView("Press", canvas);
    target->AddComponent<platform::Image>();
    auto* press = target->AddComponent<WebGLPressHandler>();
    int presses = 0;
    press->OnPress.AddListener([&] { ++presses; });
    platform::Input::PointerDown(Centre());
    EXPECT_EQ(presses, 1);
    platform::Input::PointerUp(Centre());
    EXPECT_EQ(presses, 1);
}

// Inner lies in Middle, which has a drag listener of its own, and Middle lies in the scrolled
// content. FixScrollRect has to hand the drag to _mainScroll past Middle, so eaten stays 0 while
// the content moves.
TEST_F(SmallControls, DragsOnAnInnerControlScrollTheOuterView) {
    GameObject* outer = MakeView("Outer", canvas, {400, 400});
    outer->AddComponent<platform::Image>();
    auto* scroll = outer->AddComponent<platform::ScrollRect>();
    GameObject* content = MakeView("Content", outer, {400, 2000});
    scroll->SetContent(RectOf(content));
    // Without inertia the content does not glide on after the drag. The check below asks for more
    // than 100 of the 150 units dragged, not for an exact distance.
    scroll->SetInertia(false);
    // A control between them that takes drags itself.
    GameObject* middle = MakeView("Middle", content, {400, 2000});
    int eaten = 0;
    middle->AddComponent<platform::PointerEvents>()->onDrag.AddListener([&](platform::PointerEventData&) { ++eaten; });
    GameObject* inner = MakeView("Inner", middle, {400, 2000});
    inner->AddComponent<platform::Image>();
    auto* fix = inner->AddComponent<FixScrollRect>();
    fix->_mainScroll = scroll;
    Step();
    const float before = RectOf(content)->anchoredPosition().y;
    platform::Input::Drag(Centre(), Centre() + glm::vec2(0, 150));
    Step();
    EXPECT_GT(RectOf(content)->anchoredPosition().y, before + 100);
    EXPECT_EQ(eaten, 0);
}

TEST_F(SmallControls, AccordionTiesAddedEntriesAndRemovesThemAll) {
    GameObject* list = MakeView("List", canvas);
    auto* accordion = list->AddComponent<VanteloAccordion>();
    // Added after the accordion, so the accordion cannot have found the group at its own creation.
    auto* group = list->AddComponent<platform::ToggleGroup>();
    // Removing from an empty accordion has to be accepted.
    accordion->RemoveAllElements();
    EXPECT_TRUE(accordion->elements().empty());

    GameObject* entry = MakeView("Entry", list);
    entry->transform()->SetLocalScale(glm::vec3(0.3f));
    auto* element = entry->AddComponent<platform::AccordionElement>();
    accordion->AddElement(element);
    EXPECT_EQ(element->group(), group);
    EXPECT_EQ(element->accordion(), accordion);
    EXPECT_EQ(entry->transform()->localScale(), glm::vec3(1.0f));

    // The Ref turns false once its object is destroyed. It is read after a Step, which leaves room
    // for a destruction that waits for the end of the frame.
    platform::Ref<GameObject> held = entry;
    accordion->RemoveAllElements();
    Step();
    EXPECT_FALSE(held);
    EXPECT_TRUE(accordion->elements().empty());
}

// The order of calls is StartDrawingLine, PreviewLine, EndDrawingLine. The start keeps the pressed
// point, the preview leads the second point to the pointer, and the end lets go of the current
// line without destroying it.
TEST_F(SmallControls, LineDrawerDrawsFromPressToPointerOnTheCanvas) {
    auto* drawer = GameObject::Create("Drawer")->AddComponent<LineDrawer>();
    drawer->parentCanvas = canvas->GetComponent<platform::Canvas>();
    drawer->lineMaterial = std::make_shared<platform::Material>("Chalk");
    drawer->lineThickness = 4.0f;

    drawer->EndDrawingLine(); // nothing drawn: only the start is reset
    EXPECT_EQ(drawer->startPosition, glm::vec3(0.0f));

    platform::Input::PointerDown({100, 200});
    drawer->StartDrawingLine();
    EXPECT_NEAR(drawer->startPosition.x, 100, 1e-3f);
    EXPECT_NEAR(drawer->startPosition.z, -0.01f, 1e-5f);
    platform::Input::PointerMove({300, 250});
    drawer->PreviewLine();
    platform::LineRenderer* line = drawer->currentLineRenderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->material(), drawer->lineMaterial);
    EXPECT_EQ(line->startWidth(), 4.0f);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_NEAR(line->GetPosition(1).x, 300, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).y, 250, 1e-3f);
    drawer->EndDrawingLine();
    EXPECT_FALSE(drawer->currentLineObject);
    EXPECT_TRUE(platform::Ref<GameObject>(line->gameObject())) << "the line stays drawn";

    // DrawLine keeps x and y but not the depth: the z values 3 and 6 both become 89.
    GameObject* drawn = drawer->DrawLine({1, 2, 3}, {4, 5, 6});
    auto* fixed = drawn->GetComponent<platform::LineRenderer>();
    EXPECT_EQ(fixed->GetPosition(0), glm::vec3(1, 2, 89));
    EXPECT_EQ(fixed->GetPosition(1), glm::vec3(4, 5, 89));
}
