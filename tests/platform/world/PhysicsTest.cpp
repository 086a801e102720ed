/*
 * Checks raycasts against box and sphere colliders, and the enter and exit events that trigger
 * zones send. Tests place or move objects through their transforms and call Step() before they
 * cast a ray or read events.
 */
#include "platform/world/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/ITriggerReceiver.h"
#include "platform/world/Physics.h"
#include "platform/world/SphereCollider.h"
#include "platform/runtime/Transform.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace platform {
namespace {

class PhysicsTest : public test::EngineFixture {
protected:
    GameObject* Box(const std::string& name, const glm::vec3& at, const std::string& tag, bool trigger = false) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->SetTag(tag);
        object->AddComponent<BoxCollider>()->isTrigger = trigger;
        return object;
    }
};

TEST_F(PhysicsTest, RaycastAllReturnsEveryColliderAlongTheRayWithItsTagNearestFirst) {
    Box("Far", {0, 0, 6}, "HideObject");
    Box("Near", {0, 0, 3}, "HideObject");
    Box("Aside", {5, 0, 3}, "HideObject");
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0, 9});
    ball->AddComponent<SphereCollider>();
    Step();

    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 8.0f);
    ASSERT_EQ(hits.size(), 2u) << "the ball lies beyond the ray's length";
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Near");
    // The box is one unit deep, so its near face lies at 3 - 0.5 = 2.5. The direction has length
    // 2, so the distance is in world units and not in multiples of that vector.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_EQ(hits[0].tag, "HideObject");
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Far");
    EXPECT_NEAR(hits[1].point.z, 5.5f, 1e-4f);
    // Without a length the ray also reaches the ball at z 9, while the box at x 5 is still missed.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 3u);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 0}).empty());
}

TEST_F(PhysicsTest, RayMeetsATurnedAndScaledBox) {
    GameObject* wall = Box("Wall", {0, 0, 5}, "Untagged");
    wall->transform()->SetLocalScale({4, 4, 0.2f});
    wall->transform()->SetEulerAngles({0, 45, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Half the thickness is 0.2 / 2 = 0.1. Turned by 45 degrees, the face meets the ray 0.1 *
    // sqrt(2), about 0.141, before the centre, so the distance is about 4.859.
    EXPECT_NEAR(hit.distance, 5.0f - 0.1f * std::sqrt(2.0f), 1e-3f);
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

class ZoneWatcher : public Component, public ITriggerReceiver {
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject()->name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject()->name()); }
    std::vector<std::string> events;
};

TEST_F(PhysicsTest, TriggerZoneReportsEachColliderEnteringAndLeaving) {
    GameObject* zone = Box("Roof zone", {0, 0, 0}, "Untagged", true);
    auto* watcher = zone->AddComponent<ZoneWatcher>();
    GameObject* coach = Box("Coach", {10, 0, 0}, "Player");
    auto* coachWatcher = coach->AddComponent<ZoneWatcher>();
    Step();
    EXPECT_TRUE(watcher->events.empty());

    coach->transform()->SetPosition({0.5f, 0, 0});
    Step();
    // Staying inside for more frames must not repeat the enter event.
    RunFrames(3);
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"enter Coach"}));
    // Both sides are told, although only the zone's collider is a trigger.
    EXPECT_EQ(coachWatcher->events, (std::vector<std::string>{"enter Roof zone"}));

    coach->transform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"enter Coach", "exit Coach"}));
}

} // namespace
} // namespace platform
