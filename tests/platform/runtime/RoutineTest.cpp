/*
 * Checks when coroutines started on a component run, wait, nest, fail and end. A routine runs at
 * once up to its first wait; later stretches run inside frames, after Update or at the end of the
 * frame, depending on the wait. Most tests step frames of a chosen length and compare the shared
 * journal, which the fixture empties before creating a fresh Host. Guards in some routines write
 * when their locals are destroyed, which shows the moment a routine is really torn down.
 */
#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WaitForEndOfFrame.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/runtime/WaitForSecondsRealtime.h"
#include "platform/runtime/WaitUntil.h"
#include "platform/runtime/WaitWhile.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_journal;

// Notes its own calls only when asked, so that other tests find nothing but the routines' entries
// in the journal.
class Host : public Component {
public:
    void Update() override {
        if (noteFrames) g_journal.push_back("Update");
    }
    void LateUpdate() override {
        if (noteFrames) g_journal.push_back("LateUpdate");
    }
    bool noteFrames = false;
};

// Marks when its frame is torn down, so tests see a stopped routine's locals go.
struct FrameGuard {
    std::string name;
    ~FrameGuard() { g_journal.push_back(name + " gone"); }
};

// The name is taken by value and so lives in the coroutine's frame. A reference to the caller's
// temporary string would dangle after the first wait.
Coroutine Co_Ticks(std::string name, float seconds, int count) {
    for (int i = 0; i < count; ++i) {
        co_await WaitForSeconds(seconds);
        g_journal.push_back(name + " " + std::to_string(Time::time()));
    }
}

// Never ends by itself, so a counter that stands still means the routine was stopped. It holds a
// reference, and the caller's counter has to outlive its last resumption.
Coroutine Co_Counter(int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

class Routines : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal.clear();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(Routines, RunsSynchronouslyUntilFirstWait) {
    bool before = false, after = false;
    auto routine = [&]() -> Coroutine {
        before = true;
        co_await NextFrame();
        after = true;
    };
    // The code before the first wait runs inside StartCoroutine, so its effect is there before any
    // frame has been stepped.
    CoroutineHandle handle = host->StartCoroutine(routine());
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_TRUE(after);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, WaitsResumeAtTheirPlaceInTheFrame) {
    host->noteFrames = true;
    auto routine = []() -> Coroutine {
        co_await NextFrame();
        g_journal.push_back("next frame");
        co_await WaitForEndOfFrame();
        g_journal.push_back("end of frame");
    };
    host->StartCoroutine(routine());
    Step();
    EXPECT_THAT(g_journal, ElementsAre("Update", "next frame", "LateUpdate", "end of frame"));
}

TEST_F(Routines, WaitForSecondsCountsGameTimeExactly) {
    host->StartCoroutine(Co_Ticks("tick", 1.0f, 2));
    // Three steps make 0.75 seconds, still short of the wait; the fourth reaches 1.0 exactly, as
    // 0.25 has an exact binary form. Four more reach 2.0, which shows that the second wait starts
    // from the first one's end without drift.
    RunFrames(3, 0.25f);
    EXPECT_TRUE(g_journal.empty());
    Step(0.25f);
    RunFrames(4, 0.25f);
    EXPECT_THAT(g_journal, ElementsAre("tick 1.000000", "tick 2.000000"));
}

TEST_F(Routines, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
    auto realtime = []() -> Coroutine {
        co_await WaitForSecondsRealtime(1.0f);
        g_journal.push_back("realtime");
    };
    host->StartCoroutine(Co_Ticks("game", 1.0f, 1));
    host->StartCoroutine(realtime());
    Time::SetTimeScale(0.0f);
    // Ten unscaled seconds pass while game time stands at 0, so the realtime wait ends and the
    // other has not even begun to count down.
    RunFrames(100, 0.1f);
    EXPECT_THAT(g_journal, ElementsAre("realtime"));
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);

    Time::SetTimeScale(1.0f);
    // The step of 0.1 has no exact binary form, yet ten of them must complete a wait of one
    // second; a strict comparison of the sums could need an eleventh frame.
    RunFrames(10, 0.1f);
    EXPECT_THAT(g_journal, ElementsAre("realtime", "game 1.000000"));
}

TEST_F(Routines, ConditionWaitsCheckEveryFrame) {
    bool open = false;
    int waiting = 2;
    auto routine = [&]() -> Coroutine {
        co_await WaitUntil([&] { return open; });
        g_journal.push_back("opened");
        // The condition counts its own checks. It is checked at once, in the frame that opened,
        // where 2 drops to 1 and the routine waits; in the next frame 1 drops to 0 and it goes on.
        // Without the immediate check one more frame would be needed.
        co_await WaitWhile([&] { return --waiting > 0; });
        g_journal.push_back("done waiting");
        co_await WaitUntil([] { return true; }); // already true: no wait
        g_journal.push_back("same frame");
    };
    host->StartCoroutine(routine());
    RunFrames(5);
    EXPECT_TRUE(g_journal.empty());
    open = true;
    Step();
    EXPECT_THAT(g_journal, ElementsAre("opened"));
    Step();
    EXPECT_THAT(g_journal, ElementsAre("opened", "done waiting", "same frame"));
}

// An operation can be awaited through a shared pointer or as a plain object. Both are still
// unfinished in the first Step, so the routine has to stay suspended there.
TEST_F(Routines, AwaitsAsyncOperations) {
    auto shared = std::make_shared<AsyncOperation>();
    AsyncOperation plain;
    auto routine = [&]() -> Coroutine {
        co_await shared;
        g_journal.push_back("shared done");
        co_await plain;
        g_journal.push_back("plain done");
    };
    host->StartCoroutine(routine());
    Step();
    shared->Finish();
    Step();
    plain.Finish();
    Step();
    EXPECT_THAT(g_journal, ElementsAre("shared done", "plain done"));
}

TEST_F(Routines, DisablingComponentKeepsRoutinesDeactivatingStopsThem) {
    int ticks = 0;
    CoroutineHandle handle = host->StartCoroutine(Co_Counter(ticks));
    // Disabling the component stops its updates but not its routines. Deactivating an object does
    // stop them, here even through a parent two lines below that was attached after the routine
    // had started.
    host->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(handle.IsRunning());

    GameObject* parent = GameObject::Create("Parent");
    host->gameObject()->SetParent(parent);
    parent->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());

    parent->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(ticks, 3); // routines do not come back with the object
}

TEST_F(Routines, DestroyStopsRoutinesAndRefusesInactiveStart) {
    int ticks = 0;
    CoroutineHandle handle = host->StartCoroutine(Co_Counter(ticks));
    Object::Destroy(host->gameObject());
    Step(); // the routine still runs in the frame of the destroy
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(handle.IsRunning());

    LogCapture log;
    auto* sleeper = GameObject::Create("Sleeper");
    sleeper->SetActive(false);
    // Starting on an inactive object gives back a handle that is not running and logs a message
    // with the object's name. The routine must not be kept for a later activation.
    CoroutineHandle refused = sleeper->AddComponent<Host>()->StartCoroutine(Co_Counter(ticks));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(log.Contains("Sleeper"));
}

TEST_F(Routines, StopCoroutineStopsOnlyThatRoutine) {
    int first = 0, second = 0;
    CoroutineHandle a = host->StartCoroutine(Co_Counter(first));
    host->StartCoroutine(Co_Counter(second));
    Step();
    // Stopping goes by handle: both routines ticked once, then only the second gets the two
    // further frames and reaches 3.
    host->StopCoroutine(a);
    RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    host->StopAllCoroutines();
    Step();
    EXPECT_EQ(second, 3);
}

// The progress value tells which of the two waits has ended: 1 after one second, 2 after two.
Coroutine Co_Inner(int& progress) {
    FrameGuard guard{"inner"};
    co_await WaitForSeconds(1.0f);
    progress = 1;
    co_await WaitForSeconds(1.0f);
    progress = 2;
}

Coroutine Co_Outer(int& progress) {
    FrameGuard guard{"outer"};
    // The inner routine's locals are destroyed before the outer one continues, which is why "inner
    // gone" stands ahead of "inner finished" in the journal.
    co_await Co_Inner(progress);
    g_journal.push_back("inner finished at " + std::to_string(progress));
    co_await NextFrame();
    g_journal.push_back("outer finished");
}

TEST_F(Routines, NestedRoutineRunsToCompletionBeforeOuterGoesOn) {
    int progress = 0;
    host->StartCoroutine(Co_Outer(progress));
    RunFrames(10, 0.5f);
    EXPECT_THAT(g_journal, ElementsAre("inner gone", "inner finished at 2", "outer finished", "outer gone"));
}

TEST_F(Routines, StoppingOuterStopsInner) {
    int progress = 0;
    CoroutineHandle handle = host->StartCoroutine(Co_Outer(progress));
    // After 1.5 seconds the inner routine is in its second wait, so both routines are suspended
    // when the outer one is stopped.
    RunFrames(3, 0.5f);
    EXPECT_EQ(progress, 1);
    host->StopCoroutine(handle);
    // No frame has run since the stop, so the locals of both are destroyed inside StopCoroutine
    // itself, the inner ones first.
    EXPECT_THAT(g_journal, ElementsAre("inner gone", "outer gone"));
    RunFrames(10, 0.5f);
    EXPECT_EQ(progress, 1);
}

// Throws after a wait, so the exception arises while the engine resumes the routine in a frame and
// not inside StartCoroutine, where the caller could catch it.
Coroutine Co_Fails() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Coroutine Co_CatchesInner() {
    try {
        // An exception in an awaited routine comes out of the co_await, so the outer routine can
        // catch it like one from an ordinary call.
        co_await Co_Fails();
    } catch (const std::runtime_error&) {
        g_journal.push_back("caught");
    }
}

TEST_F(Routines, ExceptionEndsOnlyItsRoutineAndIsLogged) {
    LogCapture log;
    int ticks = 0;
    CoroutineHandle failing = host->StartCoroutine(Co_Fails());
    host->StartCoroutine(Co_Counter(ticks));
    host->StartCoroutine(Co_CatchesInner());
    RunFrames(3);
    EXPECT_FALSE(failing.IsRunning());
    // Two routines throw the same error, but the one caught by its outer routine is not logged.
    // The counter's three ticks show that others on the same component go on.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("broken step"));
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(g_journal, ElementsAre("caught"));
}

TEST_F(Routines, RoutineMayStopItselfOrDestroyItsObject) {
    auto selfStop = [&]() -> Coroutine {
        FrameGuard guard{"self"};
        co_await NextFrame();
        // A running routine cannot have its frame destroyed under it, so the stop takes effect at
        // its next wait. The line after this still runs, and the guard's entry follows once the
        // routine is suspended.
        host->StopAllCoroutines();
        g_journal.push_back("still running until it waits");
        co_await NextFrame();
        g_journal.push_back("never");
    };
    host->StartCoroutine(selfStop());
    RunFrames(3);
    EXPECT_THAT(g_journal, ElementsAre("still running until it waits", "self gone"));

    g_journal.clear();
    // A Ref notices that its object was destroyed and tests false afterwards, which the raw host
    // pointer cannot do.
    Ref<Host> ref = host;
    auto selfDestroy = [](Host* self) -> Coroutine {
        co_await NextFrame();
        Object::DestroyImmediate(self->gameObject());
        // The object is already destroyed at this point, and the test requires its component to
        // stay readable until the routine reaches its next wait. After that wait it is not
        // resumed.
        g_journal.push_back(self->name() + " after destroy");
        co_await NextFrame();
        g_journal.push_back("never");
    };
    host->StartCoroutine(selfDestroy(host));
    RunFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_THAT(g_journal, ElementsAre("Host after destroy"));
}

} // namespace
