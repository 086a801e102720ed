/*
 * Checks the order in which a component's hooks run, from construction through frames, enabling,
 * reparenting and pausing to scene changes and destruction. Recorder components append to one
 * journal shared by the whole file, a test drives the engine through GameObject, SceneManager and
 * Step(), and the journal is then compared with an exact list. Tests often clear the journal
 * midway, so a later list holds only what happened since that point. Spawner, Seeker and
 * SceneSwitcher act from inside their own hooks, which covers changes made while the engine is
 * still working through a frame or a load.
 */
#include "platform/wiring/DiContainer.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Global because AddComponent<Recorder>() takes no arguments here, so a component cannot be handed
// a list to write to.
std::vector<std::string> g_journal;

// Writes every hook it receives as "<object>.<hook>".
class Recorder : public Component {
public:
    void Construct(DiContainer& container) override {
        constructedWith = &container;
        Note("Construct");
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    DiContainer* constructedWith = nullptr;

private:
    // name() is read again for each hook, OnDestroy included, so the entries also rely on the name
    // staying readable during teardown.
    void Note(const std::string& hook) { g_journal.push_back(name() + "." + hook); }
};

// The static is built on the first call and keeps its address, so tests can compare it with
// constructedWith, and it outlives the scenes that point to it.
DiContainer* StandInContainer() {
    static DiContainer container;
    return &container;
}

class Lifecycle : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal outlives a test, so leftovers are dropped here; clearing after the base
        // set-up also drops anything recorded during it.
        g_journal.clear();
    }
};

TEST_F(Lifecycle, HooksRunInEngineOrderAcrossFrames) {
    SceneManager::RegisterBuilder("Main", [](Scene& scene) {
        scene.SetContainer(StandInContainer());
        GameObject::Create("A")->AddComponent<Recorder>();
    });
    SceneManager::LoadScene("Main");
    auto* recorder = GameObject::Find("A")->GetComponent<Recorder>();
    EXPECT_EQ(recorder->constructedWith, StandInContainer());
    // No frame has run yet: loading alone takes a component as far as OnEnable, and Start waits
    // for the first Step.
    EXPECT_THAT(g_journal, ElementsAre("A.Construct", "A.Awake", "A.OnEnable"));

    g_journal.clear();
    Step();
    Step();
    // Two frames give five entries, not six, because Start belongs to the first one only.
    EXPECT_THAT(g_journal, ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, WithoutContainerConstructIsSkipped) {
    GameObject::Create("A")->AddComponent<Recorder>();
    EXPECT_THAT(g_journal, ElementsAre("A.Awake", "A.OnEnable"));
}

TEST_F(Lifecycle, DisablingStopsUpdatesAndReenablingDoesNotStartAgain) {
    auto* recorder = GameObject::Create("A")->AddComponent<Recorder>();
    Step();
    g_journal.clear();

    recorder->SetEnabled(false);
    Step();
    recorder->SetEnabled(true);
    Step();
    // The frame run while disabled leaves no trace between OnDisable and OnEnable.
    EXPECT_THAT(g_journal, ElementsAre("A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDisabledStartsOnlyOnceEnabled) {
    auto* object = GameObject::Create("A");
    // On an active object AddComponent would run Awake and OnEnable at once. Deactivating it first
    // leaves time to disable the component before either hook.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    Step();
    // Awake needs only an active object, while OnEnable and Start also need the component itself
    // to be enabled.
    EXPECT_THAT(g_journal, ElementsAre("A.Awake"));
    recorder->SetEnabled(true);
    Step();
    EXPECT_THAT(g_journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ActivationCascadesThroughHierarchy) {
    auto* root = GameObject::Create("Root");
    // Set before the children are attached, so that adding the four recorders below triggers no
    // hook at all.
    root->SetActive(false);
    auto* child = GameObject::Create("Child", root);
    auto* grandchild = GameObject::Create("Grandchild", child);
    auto* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    for (auto* object : {root, child, grandchild, hidden}) object->AddComponent<Recorder>();
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    root->SetActive(true);
    // Parents come before children, and an object gets both Awake and OnEnable before the next one
    // is visited. Hidden is passed over because its own flag is off.
    EXPECT_THAT(g_journal, ElementsAre("Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable",
                                       "Grandchild.Awake", "Grandchild.OnEnable"));
    EXPECT_FALSE(hidden->activeInHierarchy());

    g_journal.clear();
    child->SetActive(false);
    EXPECT_THAT(g_journal, ElementsAre("Child.OnDisable", "Grandchild.OnDisable"));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
}

TEST_F(Lifecycle, MovingUnderInactiveParentDisables) {
    auto* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    auto* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    g_journal.clear();
    object->SetParent(inactive);
    EXPECT_THAT(g_journal, ElementsAre("A.OnDisable"));
    object->SetParent(nullptr);
    // The journal was not cleared between the two moves, so the first OnDisable is still in the
    // list.
    EXPECT_THAT(g_journal, ElementsAre("A.OnDisable", "A.OnEnable"));
}

TEST_F(Lifecycle, DestroyWaitsForEndOfFrameThenHandlesReadFalse) {
    auto* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    auto* child = GameObject::Create("C", parent);
    Ref<Recorder> childRecorder = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    Step();
    g_journal.clear();

    Object::Destroy(parent);
    // Destroy only schedules the removal: until the frame ends, references stay true and the child
    // can still be found by name.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(GameObject::Find("C"));
    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(childRecorder.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    // The doomed objects still get their whole last frame. Hooks run in passes over all objects,
    // not object by object: both Updates come before either LateUpdate, and both OnDisables before
    // either OnDestroy.
    EXPECT_THAT(g_journal, ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable",
                                       "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
}

TEST_F(Lifecycle, DestroyImmediateAndComponentRemoval) {
    auto* object = GameObject::Create("A");
    Ref<Recorder> first = object->AddComponent<Recorder>();
    Ref<Recorder> second = object->AddComponent<Recorder>();
    EXPECT_EQ(object->GetComponent<Recorder>(), first.Get());
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 2u);
    g_journal.clear();

    // Removing a component is deferred like Destroy, so the reference turns false only after the
    // next Step.
    object->RemoveComponent(first.Get());
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(object->GetComponent<Recorder>(), second.Get());

    g_journal.clear();
    Object::DestroyImmediate(object);
    EXPECT_FALSE(second);
    EXPECT_THAT(g_journal, ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(Lifecycle, ObjectNeverAwokenGetsNoOnDestroy) {
    auto* object = GameObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    // The object was inactive when the recorder was added, so Awake never ran, and without it
    // neither OnDisable nor OnDestroy follows.
    Object::DestroyImmediate(object);
    EXPECT_TRUE(g_journal.empty());
}

// Makes a new object and destroys a victim from inside Update.
class Spawner : public Component {
public:
    void Update() override {
        // Without this guard the second frame would spawn again and pass on a victim that is
        // already destroyed.
        if (spawned) return;
        spawned = true;
        GameObject::Create("Spawned")->AddComponent<Recorder>();
        Object::DestroyImmediate(victim);
    }
    GameObject* victim = nullptr;
    bool spawned = false;
};

TEST_F(Lifecycle, ObjectsAddedAndRemovedDuringUpdateAreSafe) {
    auto* spawner = GameObject::Create("S")->AddComponent<Spawner>();
    spawner->victim = GameObject::Create("Victim");
    spawner->victim->AddComponent<Recorder>();
    Step();
    // Starts come before the first Update, so Victim gets its Start. The spawner was created
    // earlier and updates first, which is why Victim is gone before its own Update. Spawned wakes
    // at once, but its Start waits for the next frame.
    EXPECT_THAT(g_journal, ElementsAre("Victim.Awake", "Victim.OnEnable", "Victim.Start", "Spawned.Awake",
                                       "Spawned.OnEnable", "Victim.OnDisable", "Victim.OnDestroy"));
    g_journal.clear();
    Step();
    EXPECT_THAT(g_journal, ElementsAre("Spawned.Start", "Spawned.Update", "Spawned.LateUpdate"));
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("bad frame"); }
};

TEST_F(Lifecycle, ThrowingUpdateIsLoggedAndOthersRun) {
    LogCapture log;
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>();
    g_journal.clear();
    Step();
    EXPECT_TRUE(log.Contains("bad frame"));
    // T was created first, so A's Update falls due after the throw; its entries show that the
    // exception cut short neither the Update pass nor LateUpdate.
    EXPECT_THAT(g_journal, ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, PauseReachesEnabledComponents) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject::Create("B")->AddComponent<Recorder>()->SetEnabled(false);
    g_journal.clear();
    Engine::SetApplicationPause(true);
    Engine::SetApplicationPause(false);
    EXPECT_THAT(g_journal, ElementsAre("A.Pause", "A.Resume"));
}

// Looks for an object its scene makes later in the same builder.
class Seeker : public Component {
public:
    void Construct(DiContainer&) override { g_journal.push_back("Seeker.Construct"); }
    void Awake() override { found = GameObject::Find("Later") != nullptr; }
    bool found = false;
};

TEST_F(Lifecycle, SceneObjectsAllExistBeforeAnyAwake) {
    SceneManager::RegisterBuilder("Main", [](Scene& scene) {
        // Outside a builder AddComponent runs Awake immediately, and Seeker would then miss the
        // object made on the next line.
        GameObject::Create("Early")->AddComponent<Seeker>();
        GameObject::Create("Later")->AddComponent<Recorder>();
        // Set last on purpose: both components still get Construct, since hooks are held back
        // until the builder has returned.
        scene.SetContainer(StandInContainer());
    });
    SceneManager::LoadScene("Main");
    EXPECT_TRUE(GameObject::Find("Early")->GetComponent<Seeker>()->found);
    // Construct runs for the whole scene before the first Awake. Seeker's own Awake is absent only
    // because it does not write to the journal.
    EXPECT_THAT(g_journal, ElementsAre("Seeker.Construct", "Later.Construct", "Later.Awake", "Later.OnEnable"));
}

TEST_F(Lifecycle, SingleLoadUnloadsOtherScenesAndAdditiveKeepsThem) {
    SceneManager::RegisterBuilder("One", [](Scene&) { GameObject::Create("A")->AddComponent<Recorder>(); });
    SceneManager::RegisterBuilder("Two", [](Scene&) { GameObject::Create("B")->AddComponent<Recorder>(); });
    Scene* one = SceneManager::LoadScene("One");
    Scene* two = SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    // An additive load leaves the active scene unchanged, and a new object goes into the active
    // scene, not the latest one.
    EXPECT_EQ(SceneManager::GetActiveScene(), one);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Create("New")->scene(), one);

    g_journal.clear();
    EXPECT_TRUE(SceneManager::UnloadScene("Two"));
    EXPECT_FALSE(SceneManager::UnloadScene(two));
    EXPECT_THAT(g_journal, ElementsAre("B.OnDisable", "B.OnDestroy"));

    g_journal.clear();
    // The default mode replaces what is loaded: A is torn down before B wakes, and the count drops
    // back to one.
    Scene* again = SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), again);
    EXPECT_THAT(g_journal, ElementsAre("A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"));
    EXPECT_EQ(SceneManager::LoadScene("Missing"), nullptr);
}

} // namespace

namespace {

// Switches scenes from inside its own Update, then keeps using itself.
class SceneSwitcher : public Component {
public:
    void Update() override {
        if (switched) return;
        switched = true;
        SceneManager::LoadScene("Next");
        // Reads the component's own name after its scene was unloaded, so the component must stay
        // alive until its Update returns.
        g_journal.push_back(name() + " still readable");
    }
    bool switched = false;
};

TEST_F(Lifecycle, SwitchingScenesFromUpdateIsSafe) {
    SceneManager::RegisterBuilder("First", [](Scene&) {
        GameObject::Create("Switcher")->AddComponent<SceneSwitcher>();
        GameObject::Create("Old")->AddComponent<Recorder>();
    });
    SceneManager::RegisterBuilder("Next", [](Scene&) { GameObject::Create("New")->AddComponent<Recorder>(); });
    SceneManager::LoadScene("First");
    g_journal.clear();
    Step();
    // LoadScene does its work before returning: Old is torn down and New is awake before the
    // switcher's line appears. Old never reaches its Update, and New gets no Start in this frame.
    EXPECT_THAT(g_journal, ElementsAre("Old.Start", "Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable",
                                       "Switcher still readable"));
    g_journal.clear();
    Step();
    EXPECT_THAT(g_journal, ElementsAre("New.Start", "New.Update", "New.LateUpdate"));
    EXPECT_EQ(GameObject::Find("Switcher"), nullptr);
}

} // namespace
