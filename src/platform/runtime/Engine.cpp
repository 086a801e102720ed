#include "platform/runtime/Engine.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/FramePump.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/HierarchyRevision.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/base/SafeCall.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct AnimationPass {
    int id;
    std::function<void()> run;
};
std::vector<AnimationPass> g_animationPasses;
int g_nextPassId = 1;

// A component to call this frame, with its object kept alive through the call.
struct Behaviour {
    std::shared_ptr<Component> component;
    std::shared_ptr<Object> object;
};
using BehaviourList = std::vector<Behaviour>;

// Hands each enabled component on an active object to take(component, object), in walk order.
template <class Take>
void Collect(const GameObject& object, Take& take) {
    if (!object.activeInHierarchy()) return;
    const auto& components = object.components();
    // The first component is the Transform, which has no per-frame work.
    for (size_t i = 1; i < components.size(); ++i)
        if (components[i]->isActiveAndEnabled()) take(components[i], object);
    for (const auto& child : object.children()) Collect(*child, take);
}

template <class Take>
void CollectLoaded(Take&& take) {
    for (Scene* scene : SceneManager::GetLoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) Collect(*root, take);
}

BehaviourList CollectBehaviours() {
    BehaviourList behaviours;
    CollectLoaded([&](const std::shared_ptr<Component>& component, const GameObject& object) {
        behaviours.push_back({component, const_cast<GameObject&>(object).shared_from_this()});
    });
    return behaviours;
}

// Whether a component's class has its own body for a per-frame step. Only g++ can read the
// final overrider's address; elsewhere every component counts as having every step.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using StepAddress = void (*)(Component*);
bool HasStep(Component& component, void (Component::*step)()) {
    static Component probe;
    return reinterpret_cast<StepAddress>(component.*step) != reinterpret_cast<StepAddress>(probe.*step);
}
#pragma GCC diagnostic pop
#else
bool HasStep(Component&, void (Component::*)()) { return true; }
#endif

// The components each phase calls, in the order a walk of the loaded scenes gives, rebuilt
// only when the hierarchy revision moved. A phase holds its list while it runs, so a rebuild
// (or a release) in the middle of it leaves that phase's calls as they were.
struct PhaseLists {
    std::uint64_t revision = 0;
    std::shared_ptr<const BehaviourList> start, update, late;
};
PhaseLists g_lists;

// As SafeCall, reading the component's name only when there is an error to report.
template <class F>
void CallStep(const char* what, Component& component, F&& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + component.name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + component.name() + " failed");
    }
}

const PhaseLists& Lists() {
    if (g_lists.update && g_lists.revision == HierarchyRevision::Value()) return g_lists;
    auto start = std::make_shared<BehaviourList>();
    auto update = std::make_shared<BehaviourList>();
    auto late = std::make_shared<BehaviourList>();
    // Straight into the lists: most components are in none of them.
    CollectLoaded([&](const std::shared_ptr<Component>& component, const GameObject& object) {
        const bool starts = !component->HasStarted();
        const bool updates = HasStep(*component, &Component::Update);
        const bool lateUpdates = HasStep(*component, &Component::LateUpdate);
        if (!starts && !updates && !lateUpdates) return;
        Behaviour behaviour{component, const_cast<GameObject&>(object).shared_from_this()};
        if (starts) start->push_back(behaviour);
        if (updates) update->push_back(behaviour);
        if (lateUpdates) late->push_back(std::move(behaviour));
    });
    g_lists = {HierarchyRevision::Value(), std::move(start), std::move(update), std::move(late)};
    return g_lists;
}

template <class Hook>
void RunHooks(const char* what, Hook&& hook) {
    for (auto& behaviour : CollectBehaviours()) {
        Component& component = *behaviour.component;
        if (component.isActiveAndEnabled()) SafeCall(what, component.name(), [&] { hook(component); });
    }
}

} // namespace

void Engine::Step(float dt) {
    if (_inFrame) {
        Log::Error("Engine::Step inside a frame is ignored");
        return;
    }
    _inFrame = true;
    Time::Advance(dt);
    MainThread::Drain();
    SafeCall("PumpAll", "frame pumps", [] { FramePumps::PumpAll(); });

    {
        // Both lists are taken before any Start runs, so a component enabled by a Start waits
        // for the next frame, as one enabled by an Update does.
        const PhaseLists& lists = Lists();
        auto start = lists.start;
        auto update = lists.update;
        if (!start->empty()) {
            // Every component on it is started (or was disabled first, which rebuilds the lists).
            g_lists.start = std::make_shared<const BehaviourList>();
            for (const auto& behaviour : *start) {
                Component& component = *behaviour.component;
                if (component._started || !component.isActiveAndEnabled()) continue;
                component._started = true;
                CallStep("Start", component, [&] { component.Start(); });
            }
        }
        for (const auto& behaviour : *update) {
            Component& component = *behaviour.component;
            if (component._started && component.isActiveAndEnabled())
                CallStep("Update", component, [&] { component.Update(); });
        }
    }

    RoutineScheduler::ResumeWaiting();

    auto passes = g_animationPasses;
    for (auto& pass : passes) SafeCall("animation pass", std::to_string(pass.id), [&] { pass.run(); });

    {
        auto late = Lists().late;
        for (const auto& behaviour : *late) {
            Component& component = *behaviour.component;
            if (component._started && component.isActiveAndEnabled())
                CallStep("LateUpdate", component, [&] { component.LateUpdate(); });
        }
    }

    RoutineScheduler::ResumeEndOfFrame();
    Object::FlushDestroys();
    SceneManager::ReleaseUnloaded();
    _inFrame = false;
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames, float dt,
                      std::chrono::milliseconds wallClockLimit) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wallClockLimit;
    for (int frame = 0;; ++frame) {
        if (done()) return true;
        if (frame >= maxFrames) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // Sleep on the sockets rather than spin while an answer is on its way.
        if (FramePumps::AnyPending()) FramePumps::WaitAny(static_cast<int>(std::min<long long>(left.count(), 10)));
        Step(dt);
    }
}

void Engine::RunRealtime(const std::function<bool()>& shouldStop, const std::function<bool()>& fastNow) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!Application::quitRequested() && !(shouldStop && shouldStop())) {
        if (fastNow && fastNow()) {
            if (FramePumps::AnyPending()) FramePumps::WaitAny(10);
            Step(DefaultStep);
            last = Clock::now();
            continue;
        }
        const auto frameStart = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), Time::maximumDeltaTime());
        last = frameStart;
        Step(dt);
        const auto next = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(RealtimeFrameSeconds()));
        std::this_thread::sleep_until(next);
    }
}

double Engine::RealtimeFrameSeconds() {
    const int target = Application::targetFrameRate();
    return 1.0 / (target <= 0 ? 60 : std::min(target, 60));
}

void Engine::RunFast(const std::function<bool()>& shouldStop, float dt) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> heldSince;
    while (!Application::quitRequested() && !(shouldStop && shouldStop())) {
        // Game time stands still while an answer is on its way: on a loaded machine an answer can
        // take longer than any number of frames a script waits. A transfer that never ends holds
        // it for FastHoldLimit at most, then frames go on between waits.
        if (FramePumps::AnyPending()) {
            if (!heldSince) heldSince = Clock::now();
            FramePumps::WaitAny(10);
            if (Clock::now() - *heldSince < FastHoldLimit) {
                SafeCall("PumpAll", "frame pumps", [] { FramePumps::PumpAll(); });
                continue;
            }
        } else {
            heldSince.reset();
        }
        Step(dt);
    }
}

int Engine::AddAnimationPass(std::function<void()> pass) {
    const int id = g_nextPassId++;
    g_animationPasses.push_back({id, std::move(pass)});
    return id;
}

void Engine::RemoveAnimationPass(int id) {
    std::erase_if(g_animationPasses, [id](const AnimationPass& pass) { return pass.id == id; });
}

void Engine::SetApplicationPause(bool paused) {
    Application::_paused = paused;
    RunHooks("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    Application::_focused = focused;
    RunHooks("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void HierarchyRevision::Bump() {
    ++_value;
    g_lists = {};
}

void Engine::Reset() {
    g_lists = {};
    g_animationPasses.clear();
    g_nextPassId = 1;
    _inFrame = false;
    Object::ClearPendingDestroys();
}

} // namespace platform
