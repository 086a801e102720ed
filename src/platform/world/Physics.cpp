/*
 * Keeps the list of enabled colliders, answers ray casts against it and reports trigger overlaps.
 * Colliders add and remove themselves, and the first one added registers an animation pass that
 * runs UpdateTriggers. Each pass compares current overlaps with the remembered contacts and tells
 * both objects of the differences. All state sits in one static World, which Reset clears.
 */
#include "platform/world/Physics.h"

#include "platform/world/Collider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/world/ITriggerReceiver.h"
#include "platform/runtime/Ref.h"
#include "platform/base/SafeCall.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// An overlap already reported as entered; it stays listed so that the enter is told once and the
// exit can be noticed.
struct Contact {
    Ref<Collider> trigger;
    Ref<Collider> other;
};

struct World {
    std::vector<Ref<Collider>> colliders; // in order of enabling
    std::vector<Contact> contacts;
    // 0 means no pass is registered, so Add knows to register one.
    int passId = 0;
};

World& TheWorld() {
    static World world;
    return world;
}

bool Live(Collider* collider) { return collider && collider->isActiveAndEnabled(); }

void Tell(Collider& self, Collider& other, bool enter) {
    // Iterates a local list, as a handler may add or remove components of this object.
    auto components = self.gameObject()->components();
    for (const auto& component : components) {
        // Checked just before each call, because an earlier handler may have destroyed or disabled
        // this component.
        if (component->IsDestroyed() || !component->isActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<ITriggerReceiver*>(component.get()))
            SafeCall(enter ? "OnTriggerEnter" : "OnTriggerExit", component->name(),
                     [&] { enter ? receiver->OnTriggerEnter(other) : receiver->OnTriggerExit(other); });
    }
}

} // namespace

void Physics::Add(Collider* collider) {
    World& world = TheWorld();
    world.colliders.emplace_back(collider);
    if (!world.passId) world.passId = Engine::AddAnimationPass([] { UpdateTriggers(); });
}

void Physics::Remove(Collider* collider) {
    World& world = TheWorld();
    // Also sweeps out references whose collider is already gone.
    std::erase_if(world.colliders, [&](const Ref<Collider>& ref) { return !ref || ref.Get() == collider; });
    // Dropping the contacts here means that a disabled collider gets no exit call, and that
    // enabling it again inside a zone reports a new enter.
    std::erase_if(world.contacts, [&](const Contact& c) { return c.trigger.Get() == collider || c.other.Get() == collider; });
    if (world.colliders.empty() && world.passId) {
        Engine::RemoveAnimationPass(world.passId);
        world.passId = 0;
    }
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (glm::length(direction) < 1e-8f) return hits;
    // Intersect needs a unit direction for its result to be a distance: (0, 0, 5) with maxDistance
    // 10 reaches 10 units, not 50.
    const glm::vec3 unit = glm::normalize(direction);
    for (const auto& ref : TheWorld().colliders) {
        Collider* collider = ref.Get();
        if (!Live(collider)) continue;
        if (auto distance = collider->Intersect(origin, unit, maxDistance))
            hits.push_back({collider, origin + unit * *distance, *distance, collider->tag()});
    }
    // Nearest first; the stable sort leaves hits at equal distance in enabling order, which also
    // decides the one Raycast returns.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance) {
    auto hits = RaycastAll(origin, direction, maxDistance);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

void Physics::UpdateTriggers() {
    World& world = TheWorld();
    std::vector<Collider*> live;
    for (const auto& ref : world.colliders)
        if (Live(ref.Get())) live.push_back(ref.Get());
    // Contacts whose colliders went away end silently.
    std::erase_if(world.contacts, [](const Contact& c) { return !Live(c.trigger.Get()) || !Live(c.other.Get()); });

    // Changes are gathered first and told after the loops, since a handler that enables or
    // disables a collider alters the lists in World. Refs are used because a handler may also
    // destroy a collider that is still waiting to be told.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered, left;
    for (Collider* trigger : live) {
        if (!trigger->isTrigger) continue;
        const Bounds zone = trigger->bounds();
        for (Collider* other : live) {
            // Colliders of one object never trigger each other.
            if (other == trigger || other->gameObject() == trigger->gameObject()) continue;
            // Two triggers touching count once, from the one enabled first.
            if (other->isTrigger && std::find(live.begin(), live.end(), other) < std::find(live.begin(), live.end(), trigger))
                continue;
            // Compares world boxes, not exact shapes, so a turned box can count as overlapping
            // slightly before its faces touch.
            const bool overlaps = zone.Intersects(other->bounds());
            auto it = std::find_if(world.contacts.begin(), world.contacts.end(), [&](const Contact& c) {
                return c.trigger.Get() == trigger && c.other.Get() == other;
            });
            const bool known = it != world.contacts.end();
            if (overlaps && !known) {
                world.contacts.push_back({Ref<Collider>(trigger), Ref<Collider>(other)});
                entered.emplace_back(trigger, other);
            } else if (!overlaps && known) {
                world.contacts.erase(it);
                left.emplace_back(trigger, other);
            }
        }
    }
    // Exits go out before enters, so an object moving from one zone to the next in a single pass
    // leaves the old one first.
    for (auto& [trigger, other] : left)
        if (trigger && other) Tell(*trigger, *other, false), Tell(*other, *trigger, false);
    for (auto& [trigger, other] : entered)
        if (trigger && other) Tell(*trigger, *other, true), Tell(*other, *trigger, true);
}

void Physics::Reset() {
    World& world = TheWorld();
    // The pass must be removed while its id is still known; the next Add registers a new one.
    if (world.passId) Engine::RemoveAnimationPass(world.passId);
    world = World{};
}

} // namespace platform
