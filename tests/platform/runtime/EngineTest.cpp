#include "platform/runtime/Application.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/FramePump.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/MainThread.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_journal;

class FrameRecorder : public Component {
public:
    void Update() override { g_journal.push_back("Update"); }
    void LateUpdate() override { g_journal.push_back("LateUpdate"); }
    void OnDestroy() override { g_journal.push_back("OnDestroy"); }
};

// A network stand-in: work stays pending until it was waited on a few times.
class SlowPump : public IFramePump {
public:
    void Pump() override { ++pumps; }
    // The work ends on the third call, so a loop that ran frames without calling Wait would never
    // see it finish and would run into its limit.
    void Wait(int) override {
        ++waits;
        if (waits >= 3) pending = false;
    }
    bool HasPendingWork() const override { return pending; }
    bool pending = true;
    int pumps = 0;
    int waits = 0;
};

// Journals when the frame delivers network answers.
class JournalPump : public IFramePump {
public:
    // The frame number shows that the count has already moved on when the pumps run: the second
    // Step writes 2.
    void Pump() override { g_journal.push_back("network answers at " + std::to_string(Time::frameCount())); }
    void Wait(int) override {}
    bool HasPendingWork() const override { return false; }
};

class Frames : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal.clear();
    }
};

TEST_F(Frames, OneFrameRunsItsPhasesInOrder) {
    auto* recorder = GameObject::Create("A")->AddComponent<FrameRecorder>();
    Step(); // Start happens here
    // The setup frame has written Update and LateUpdate, which would otherwise precede the entries
    // of the frame under test.
    g_journal.clear();

    MainThread::Post([] { g_journal.push_back("posted"); });
    auto routine = []() -> Coroutine {
        co_await NextFrame();
        g_journal.push_back("routine");
        co_await WaitForEndOfFrame();
        g_journal.push_back("end of frame");
    };
    // The routine runs up to its first wait inside this call, so its first entry falls into the
    // Update part of the next Step.
    recorder->StartCoroutine(routine());
    Engine::AddAnimationPass([] { g_journal.push_back("animator"); });
    Engine::AddAnimationPass([] { g_journal.push_back("inverse kinematics"); });
    // Destruction is deferred: the object still gets its whole frame, routine included, and
    // OnDestroy comes after the end-of-frame waits.
    Object::Destroy(recorder->gameObject());
    JournalPump pump;
    FramePumps::Add(&pump);
    Step();
    FramePumps::Remove(&pump);
    EXPECT_THAT(g_journal, ElementsAre("posted", "network answers at 2", "Update", "routine", "animator", "inverse kinematics", "LateUpdate",
                                       "end of frame", "OnDestroy"));
}

// Only the second step is scaled: game time is 0.5 + 1.0 * 0.5 = 1.0, unscaled time 0.5 + 1.0 =
// 1.5.
TEST_F(Frames, TimeAdvancesScaledAndUnscaled) {
    Step(0.5f);
    Time::SetTimeScale(0.5f);
    Step(1.0f);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
}

TEST_F(Frames, RunUntilStopsAtFrameLimitWithoutHanging) {
    EXPECT_FALSE(RunUntil([] { return false; }, 50));
    EXPECT_EQ(Time::frameCount(), 50);
    // The frame limit counts from the start of each call: this one begins at frame 50 and needs
    // ten more. In the last call the zero time limit ends the run long before a million frames.
    EXPECT_TRUE(RunUntil([] { return Time::frameCount() >= 60; }, 50));
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FALSE(RunUntil([] { return false; }, 1000000, Engine::DefaultStep, std::chrono::milliseconds(0)));
}

TEST_F(Frames, RunUntilWaitsOnPendingNetworkInsteadOfSpinning) {
    SlowPump pump;
    FramePumps::Add(&pump);
    // The predicate turns true only through Wait, and the limit of 100 frames keeps a loop that
    // never waits from hanging the test.
    const bool done = RunUntil([&] { return !pump.pending; }, 100);
    FramePumps::Remove(&pump);
    EXPECT_TRUE(done);
    EXPECT_EQ(pump.waits, 3);
    EXPECT_EQ(pump.pumps, 3); // one frame after each wait
}

// A target above 60 is held at 60, and -1 and 0 count as no target and give 60 too. A lower target
// is taken as it is, down to one frame per second.
TEST_F(Frames, RealtimeRunnerPacesAtTheLesserOfTargetAndSixty) {
    const struct {
        int target;
        double seconds;
    } cases[] = {{10000, 1.0 / 60}, {60, 1.0 / 60}, {30, 1.0 / 30}, {1, 1.0}, {-1, 1.0 / 60}, {0, 1.0 / 60}};
    for (const auto& c : cases) {
        Application::SetTargetFrameRate(c.target);
        EXPECT_DOUBLE_EQ(Engine::RealtimeFrameSeconds(), c.seconds) << c.target;
    }
}

TEST_F(Frames, FastRunnerStopsAfterTheFrameThatQuits) {
    Engine::AddAnimationPass([] {
        // Quitting in the middle of frame 3 lets that frame finish but starts no fourth: 3 * 0.5 =
        // 1.5 seconds of game time.
        if (Time::frameCount() == 3) Application::Quit();
    });
    Engine::RunFast([] { return false; }, 0.5f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::time(), 1.5f);
}

TEST_F(Frames, FastRunnerWaitsOnPendingNetworkBetweenFrames) {
    SlowPump pump;
    FramePumps::Add(&pump);
    // The frame count in the condition is a way out: if the runner did step frames while work is
    // pending, the test would fail instead of hanging.
    Engine::RunFast([&] { return !pump.pending || Time::frameCount() >= 100; });
    FramePumps::Remove(&pump);
    EXPECT_EQ(pump.waits, 3);
    EXPECT_EQ(pump.pumps, 3); // the answers delivered after each wait
    EXPECT_EQ(Time::frameCount(), 0); // and no game time passed while they were on their way
}

// The app's typed mode with --fast: frames while a wait runs are fixed steps back to back, as the
// fast runner's, and wait on the network as it does.
TEST_F(Frames, RealtimeRunnerStepsFastWhileAskedTo) {
    SlowPump pump;
    FramePumps::Add(&pump);
    // The second predicate asks for fast stepping. Game time is then the number of frames times
    // the fixed step, however long the run really took.
    Engine::RunRealtime([] { return Time::frameCount() >= 30; }, [] { return true; });
    FramePumps::Remove(&pump);
    EXPECT_EQ(pump.waits, 3);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::timeAsDouble(), 30 * Engine::DefaultStep, 1e-4);
}

// Writes its object's name on each Update, so a frame's calls show their order.
class NamedUpdate : public Component {
public:
    void Update() override { g_journal.push_back(gameObject()->name()); }
};

// Updates run depth first, a parent before its children and siblings in their order. The cases
// build on each other, each change being applied to the hierarchy the one before it left, so they
// cannot be reordered or taken out singly.
TEST_F(Frames, CallsFollowEveryChangeToTheHierarchyBetweenFrames) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<NamedUpdate>();
    GameObject* a = GameObject::Create("a", root);
    a->AddComponent<NamedUpdate>();
    GameObject* b = GameObject::Create("b", root);
    auto* bUpdate = b->AddComponent<NamedUpdate>();
    GameObject* c = GameObject::Create("c");
    c->AddComponent<NamedUpdate>();
    Step();
    const struct {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> calls;
    } cases[] = {
        {"unchanged", [] {}, {"root", "a", "b", "c"}},
        {"reordered", [&] { b->SetSiblingIndex(0); }, {"root", "b", "a", "c"}},
        {"component disabled", [&] { bUpdate->SetEnabled(false); }, {"root", "a", "c"}},
        {"component enabled", [&] { bUpdate->SetEnabled(true); }, {"root", "b", "a", "c"}},
        {"object deactivated", [&] { root->SetActive(false); }, {"c"}},
        {"object activated", [&] { root->SetActive(true); }, {"root", "b", "a", "c"}},
        {"moved", [&] { c->SetParent(a); }, {"root", "b", "a", "c"}},
        {"moved out", [&] { a->SetParent(nullptr); }, {"root", "b", "a", "c"}},
        {"added", [&] { GameObject::Create("d", b)->AddComponent<NamedUpdate>(); }, {"root", "b", "d", "a", "c"}},
    };
    for (const auto& step : cases) {
        step.apply();
        g_journal.clear();
        Step();
        EXPECT_EQ(g_journal, step.calls) << step.change;
    }
}

TEST_F(Frames, AComponentAddedDuringUpdateStartsNextFrameAndADestroyedOneIsLetGo) {
    // The pointer doubles as a flag: the recorder is added in the first Update and not again in
    // later ones.
    struct Adder : Component {
        void Update() override {
            if (!added) added = gameObject()->AddComponent<FrameRecorder>();
        }
        FrameRecorder* added = nullptr;
    };
    auto* adder = GameObject::Create("A")->AddComponent<Adder>();
    Step();
    EXPECT_TRUE(g_journal.empty()) << "no step in the frame it was added";
    g_journal.clear();
    Step();
    EXPECT_THAT(g_journal, ElementsAre("Update", "LateUpdate"));
    // A weak pointer does not keep the recorder alive, so it expires only once the engine has
    // dropped its last owning reference. It is taken before the destroy, while the raw pointer is
    // still good.
    std::weak_ptr<Object> kept = adder->added->shared_from_this();
    Object::Destroy(adder->gameObject());
    g_journal.clear();
    Step();
    EXPECT_THAT(g_journal, ElementsAre("Update", "LateUpdate", "OnDestroy"));
    EXPECT_TRUE(kept.expired()) << "the frame loop's lists keep nothing that was destroyed";
}

TEST_F(Frames, StepInsideAFrameIsRefused) {
    // Were the nested call accepted, the pass would run itself again without end. The count of 1
    // shows that it did not start a frame of its own.
    Engine::AddAnimationPass([] { Engine::Step(); });
    Step();
    EXPECT_EQ(Time::frameCount(), 1);
}

} // namespace
