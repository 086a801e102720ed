/*
 * Times one engine step over a scene of 120 components that each rewrite their transform, 50 of
 * them also holding a coroutine in an hour-long wait, with the scene manager reset before and
 * after.
 */
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/WaitForSeconds.h"

#include <benchmark/benchmark.h>

namespace {

// A typical per-frame step: a little arithmetic and a transform write.
class Spinner : public platform::Component {
public:
    void Update() override {
        _angle += 30.0f * platform::Time::deltaTime();
        transform()->SetLocalEulerAngles({0.0f, _angle, 0.0f});
    }

private:
    float _angle = 0.0f;
};

platform::Coroutine Co_Wait() {
    for (;;) co_await platform::WaitForSeconds(3600.0f);
}

void BM_FrameWith120ComponentsAnd50Routines(benchmark::State& state) {
    platform::SceneManager::Reset();
    platform::GameObject* root = platform::GameObject::Create("Root");
    for (int i = 0; i < 120; ++i) {
        // Every fourth item hangs from the root and the next three from that item: 0 holds 1 to 3,
        // 4 holds 5 to 7, which makes 30 groups.
        platform::GameObject* parent = i % 4 == 0 ? root : root->GetChild(root->childCount() - 1);
        auto* spinner = platform::GameObject::Create("Item", parent)->AddComponent<Spinner>();
        if (i < 50) spinner->StartCoroutine(Co_Wait());
    }
    // Stepped once untimed, so work done only in the first frame stays out of the figures.
    platform::Engine::Step();
    for (auto _ : state) platform::Engine::Step();
    platform::SceneManager::Reset();
}
BENCHMARK(BM_FrameWith120ComponentsAnd50Routines);

} // namespace
