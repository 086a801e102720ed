#include "platform/assets/BuiltInScenes.h"

#include "platform/assets/Addressables.h"
#include "platform/runtime/FrameHook.h"
#include "platform/base/Log.h"
#include "platform/base/SafeCall.h"

#include <vector>

namespace platform {
namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
};

std::vector<PendingLoad> g_pending;

void LoadPending() {
    auto pending = std::move(g_pending);
    g_pending.clear();
    for (auto& load : pending) {
        SceneManager::LoadScene(load.name, load.mode);
        SafeCall("completion", "scene load " + load.name, [&] { load.operation->Finish(); });
    }
}

} // namespace

std::shared_ptr<AsyncOperation> BuiltInScenes::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (Addressables::HasScene(name)) {
        Log::Error("Scene \"" + name + "\" is downloadable content; load it through Addressables");
        return nullptr;
    }
    if (!SceneManager::HasBuilder(name)) {
        Log::Error("Scene \"" + name + "\" is not built into the app");
        return nullptr;
    }
    static FrameHook hook(LoadPending);
    FramePumps::Add(&hook);
    auto operation = std::make_shared<AsyncOperation>();
    g_pending.push_back({name, mode, operation});
    return operation;
}

void BuiltInScenes::Reset() { g_pending.clear(); }

} // namespace platform
