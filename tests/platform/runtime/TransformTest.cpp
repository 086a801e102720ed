/*
 * Checks 3D and UI placement against values worked out by hand. The tests build small hierarchies
 * through GameObject, set values on a parent or child, and read the derived world or local values
 * back, so that setters, the parent chain and the inverse mapping are checked together. The UI
 * tests share a fixture that fixes the screen at 1000x2000 with a stretched root canvas on it, and
 * their expected numbers depend on that size.
 */
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace platform;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    // Compares each component on its own with a tolerance of 1e-4. The vectors are printed by hand
    // because a failed EXPECT_TRUE would otherwise report only a bool.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

class Transforms : public test::EngineFixture {};

TEST_F(Transforms, ChildWorldPlacementFollowsRotatedScaledParent) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("Child", parent->gameObject())->transform();
    // Scale, then rotation, then translation: (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0,
    // 0) and moved by the parent to (12, 0, 0).
    child->SetLocalPosition({0, 0, 1});

    // Turning 90 degrees about Y sends forward (+Z) to +X.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});

    // The way back: the offset from the parent is (0, 4, 0), the yaw leaves Y alone, and dividing
    // by scale 2 gives local (0, 2, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementUnlessAsked) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({5, 5, 5});
    parent->SetLocalScale({2, 1, 1});
    Transform* object = GameObject::Create("Object")->transform();
    object->SetPosition({1, 2, 3});

    // Keeping the world placement means new local values: position (-4 / 2, -3, -2) and scale
    // (0.5, 1, 1) cancel out the parent.
    object->SetParent(parent);
    ExpectNear(object->position(), {1, 2, 3});
    ExpectNear(object->lossyScale(), {1, 1, 1});

    // Passing false keeps the local values instead of the world placement. Without a parent the
    // two spaces coincide.
    object->SetParent(nullptr, false);
    ExpectNear(object->position(), object->localPosition());
}

TEST_F(Transforms, LookAtPointsForwardAtTarget) {
    struct Case {
        glm::vec3 from, target;
    } cases[] = {{{0, 0, 0}, {0, 0, 5}}, {{1, 1, 1}, {4, 5, 1}}, {{0, 0, 0}, {-3, 0, -3}}, {{0, 0, 0}, {0, 7, 0}}};
    for (const auto& c : cases) {
        Transform* t = GameObject::Create("Looker")->transform();
        t->SetPosition(c.from);
        t->LookAt(c.target);
        ExpectNear(t->forward(), glm::normalize(c.target - c.from));
        // The last case looks straight up, where no right axis is preferred, so the level check is
        // left out there. The second case has forward (0.6, 0.8, 0) and is still checked.
        if (std::abs(t->forward().y) < 0.99f) {
            EXPECT_NEAR(t->right().y, 0.0f, 1e-4f); // stays level
        }
    }
}

TEST_F(Transforms, EulerAnglesRoundTripInZThenXThenYOrder) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}};
    for (const auto& euler : cases) {
        const glm::quat q = Transform::QuaternionFromEuler(euler);
        const glm::quat back = Transform::QuaternionFromEuler(Transform::EulerFromQuaternion(q));
        // A quaternion and its negation are the same rotation, hence the absolute value. Comparing
        // the angles themselves would fail where different triples describe one rotation.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f);
    }
    // Z is applied first: roll the right axis up, then yaw it around Y.
    const glm::quat q = Transform::QuaternionFromEuler({0, 90, 90});
    ExpectNear(q * glm::vec3(1, 0, 0), {0, 1, 0});
    // The roll takes +Y to -X, and the yaw then takes -X to +Z. With the order swapped the result
    // would differ.
    ExpectNear(q * glm::vec3(0, 1, 0), {0, 0, 1});
    // Angles come back in the positive range, so -90 reads as 270.
    ExpectNear(Transform::EulerFromQuaternion(Transform::QuaternionFromEuler({0, -90, 0})), {0, 270, 0});
}

TEST_F(Transforms, SiblingOrderCanBeChanged) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = GameObject::Create("A", parent);
    GameObject* b = GameObject::Create("B", parent);
    GameObject* c = GameObject::Create("C", parent);
    // The order goes from A, B, C to C, A, B here, and to C, B, A after the next line.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), b);
    EXPECT_EQ(parent->GetChild(2), a);
    // Index 0 pushes the others back, giving B, C, A.
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->transform()->GetChild(1)->gameObject(), c);
}

class Rects : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetResolution(1000, 2000);
        canvas = GameObject::CreateUI("Canvas")->GetComponent<RectTransform>();
        canvas->StretchToParent();
    }
    RectTransform* canvas = nullptr;
};

void ExpectCorners(const RectTransform& rect, glm::vec2 min, glm::vec2 max) {
    // Corners run from bottom left to top left, top right and bottom right.
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {min.x, min.y, 0});
    ExpectNear(corners[1], {min.x, max.y, 0});
    ExpectNear(corners[2], {max.x, max.y, 0});
    ExpectNear(corners[3], {max.x, min.y, 0});
}

TEST_F(Rects, RootRectCoversTheScreen) {
    ExpectCorners(*canvas, {0, 0}, {1000, 2000});
    // The local rect is measured from the pivot, here the centre, so it starts at minus half the
    // size.
    EXPECT_EQ(canvas->rect(), (Rect{-500, -1000, 1000, 2000}));
}

TEST_F(Rects, NestedRectsFollowAnchorsPivotAndSize) {
    // A top bar: stretched across the top, 200 high.
    auto* bar = GameObject::CreateUI("Bar", canvas->gameObject())->GetComponent<RectTransform>();
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 200});
    ExpectCorners(*bar, {0, 1800}, {1000, 2000});

    // A 100x50 button in the bar's bottom-left corner, inset by 10.
    auto* button = GameObject::CreateUI("Button", bar->gameObject())->GetComponent<RectTransform>();
    button->SetAnchorMin({0, 0});
    button->SetAnchorMax({0, 0});
    button->SetPivot({0, 0});
    button->SetSizeDelta({100, 50});
    button->SetAnchoredPosition({10, 10});
    ExpectCorners(*button, {10, 1810}, {110, 1860});

    // Scaling the bar about its pivot (top centre) moves and grows the button.
    bar->SetLocalScale({0.5f, 0.5f, 1});
    // Distances from the pivot (500, 2000) halve: x = 500 + (10 - 500) * 0.5 = 255 and y = 2000 +
    // (1810 - 2000) * 0.5 = 1905.
    ExpectCorners(*button, {255, 1905}, {305, 1930});

    glm::vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(button, {280, 1920}, local));
    // Undoing the scale gives (280 - 255) / 0.5 = 50 across and (1920 - 1905) / 0.5 = 30 up from
    // the button's pivot corner.
    EXPECT_NEAR(local.x, 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, 30.0f, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(button, {280, 1920}));
    // This was the button's corner before the bar was scaled, so the hit test has to use the
    // current placement.
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(button, {10, 1810}));
    EXPECT_EQ(RectTransform::WorldToScreenPoint(button->GetWorldCorners()[0]), glm::vec2(255, 1905));
}

TEST_F(Rects, LocalPositionAndAnchoredPositionAgree) {
    auto* panel = GameObject::CreateUI("Panel", canvas->gameObject())->GetComponent<RectTransform>();
    panel->SetAnchorMin({1, 0});
    panel->SetAnchorMax({1, 0});
    panel->SetPosition({900, 100, 0});
    // The anchor sits at the bottom right, (1000, 0), so 900 - 1000 gives -100.
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(-100, 100));
    canvas->SetSizeDelta({0, 0});
    Screen::SetResolution(2000, 2000); // the anchor follows the screen edge
    ExpectNear(panel->position(), {1900, 100, 0});
}

} // namespace
