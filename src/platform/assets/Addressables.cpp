/*
 * Runs scene loads, activations, unloads and asset instantiations as queued operations that
 * advance one step per Pump. A request only queues its operation and makes sure the pump is hooked
 * into the frame; the Step methods then download, build and complete it. All of them share
 * g_content, whose held list decides which scene handles may still be activated or unloaded.
 * Completions run in the middle of a step and may queue new requests, so each step walks a copy of
 * its queue, or one moved out, and edits the live one.
 */
#include "platform/assets/Addressables.h"

#include "platform/runtime/FrameHook.h"
#include "platform/runtime/GameObject.h"
#include "platform/base/Log.h"
#include "platform/base/SafeCall.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace platform {
namespace {

struct PendingActivation {
    std::shared_ptr<SceneLoadOperation> load;
    std::shared_ptr<AsyncOperation> operation;
    bool held = false; // the frame at 0.9 has passed
};

struct PendingUnload {
    std::shared_ptr<SceneLoadOperation> load;
    std::shared_ptr<ContentOperation> operation;
};

struct ContentState {
    std::map<std::string, SceneManager::Builder> scenes;
    std::map<std::string, Addressables::AssetBuilder> assets;
    std::map<std::string, std::string> failures;
    std::set<std::string> downloaded;
    float downloadSeconds = 0.5f;
    std::vector<std::shared_ptr<SceneLoadOperation>> loading;
    // A handle enters when its download is done and leaves when its unload is carried out;
    // Activate and UnloadSceneAsync refuse handles that are not here.
    std::vector<std::shared_ptr<SceneLoadOperation>> held; // loaded handles not yet unloaded
    std::vector<PendingActivation> activations;
    std::vector<PendingUnload> unloads;
    std::vector<std::shared_ptr<InstantiateOperation>> instantiating;
    // Weak entries: an object destroyed elsewhere leaves an empty Ref, which InstanceCount prunes.
    std::vector<Ref<GameObject>> instances;
};

ContentState g_content;

enum class Transfer { Running, Done, Failed };

// One frame of a key's download. Cached keys are done at once.
Transfer Download(const std::string& key, float& seconds, ContentOperation& operation, bool known) {
    if (!known) {
        operation.Fail("Invalid key \"" + key + "\": no content is registered under it");
        return Transfer::Failed;
    }
    // The cache is asked before the failures, so a failure set for a key that is already
    // downloaded shows only after ClearDownloadCache.
    if (g_content.downloaded.count(key)) return Transfer::Done;
    auto failure = g_content.failures.find(key);
    if (failure != g_content.failures.end()) {
        operation.Fail("Unable to download \"" + key + "\": " + failure->second);
        return Transfer::Failed;
    }
    // Unscaled time keeps downloads running while the game's time scale is 0. Each operation
    // counts its own seconds.
    seconds += Time::unscaledDeltaTime();
    const float total = g_content.downloadSeconds;
    // With 0.5 seconds to take and frames of 0.125, progress reads 0.25, 0.5, 0.75 and the fourth
    // frame finishes. A total of 0 finishes on the first step.
    if (total > 0.0f && seconds < total) {
        operation.SetProgress(seconds / total);
        return Transfer::Running;
    }
    // Other operations waiting for the same key finish at their next step, whatever time they have
    // counted themselves.
    g_content.downloaded.insert(key);
    return Transfer::Done;
}

Scene* Build(SceneInstance& instance, const SceneManager::Builder& builder) {
    // LoadScene is given only a name, so the builder has to be registered under that name first.
    SceneManager::RegisterBuilder(instance.Name(), builder);
    return SceneManager::LoadScene(instance.Name(), instance.Mode());
}

// Compares the pointer with the loaded list and never dereferences it, because the scene may have
// been unloaded elsewhere, for example by a Single load.
bool IsLoadedScene(const Scene* scene) {
    if (!scene) return false;
    const auto loaded = SceneManager::GetLoadedScenes();
    return std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
}

// An empty failure means success, so a failing caller has to pass a reason.
template <class Op>
void EndSafely(const std::shared_ptr<Op>& operation, const std::string& failure) {
    SafeCall("completion", "content " + operation->Key(), [&] {
        if (failure.empty()) operation->Succeed();
        else operation->Fail(failure);
    });
}

void FinishAsync(AsyncOperation& operation, const std::string& where) {
    SafeCall("completion", where, [&] { operation.Finish(); });
}

// One frame of a queued load; a finished one (done or failed) leaves the queue.
template <class Op>
Transfer Advance(std::vector<std::shared_ptr<Op>>& queue, const std::shared_ptr<Op>& operation, float& seconds,
                 bool known) {
    Transfer state = Transfer::Running;
    SafeCall("completion", "content " + operation->Key(),
             [&] { state = Download(operation->Key(), seconds, *operation, known); });
    // Erases from the live queue, which is why callers must iterate over a copy.
    if (state != Transfer::Running) std::erase(queue, operation);
    return state;
}

} // namespace

void Addressables::StepLoads() {
    auto loading = g_content.loading;
    for (auto& load : loading) {
        const bool known = g_content.scenes.count(load->Key()) > 0;
        if (Advance(g_content.loading, load, load->_downloaded, known) != Transfer::Done) continue;
        // Listed as held before the completion runs, so a completion handler can already activate
        // or unload the handle.
        g_content.held.push_back(load);
        SceneInstance& instance = load->Result();
        // Otherwise the load succeeds with no scene built, and the instance waits for
        // ActivateAsync.
        if (load->_activateOnLoad) {
            instance._scene = Build(instance, g_content.scenes[load->Key()]);
            instance._activated = true;
        }
        EndSafely(load, "");
    }
}

// An activation takes two pumps: the first reports 0.9 and marks it held, the second builds the
// scene and finishes.
void Addressables::StepActivations() {
    auto activations = g_content.activations;
    for (auto& activation : activations) {
        if (!activation.held) {
            activation.operation->SetProgress(0.9f);
            // The loop variable is a copy, so the flag must be set on the live entry, found by its
            // operation.
            for (auto& pending : g_content.activations)
                if (pending.operation == activation.operation) pending.held = true;
            continue;
        }
        std::erase_if(g_content.activations,
                      [&](const PendingActivation& pending) { return pending.operation == activation.operation; });
        SceneInstance& instance = activation.load->Result();
        auto builder = g_content.scenes.find(instance.Name());
        if (builder != g_content.scenes.end()) instance._scene = Build(instance, builder->second);
        instance._activated = true;
        FinishAsync(*activation.operation, "activation of " + instance.Name());
    }
}

void Addressables::StepUnloads() {
    // Unloads requested by the completions below land in the emptied queue and wait for the next
    // pump.
    auto unloads = std::move(g_content.unloads);
    g_content.unloads.clear();
    for (auto& unload : unloads) {
        SceneInstance& instance = unload.load->Result();
        if (IsLoadedScene(instance._scene)) SceneManager::UnloadScene(instance._scene);
        instance._scene = nullptr;
        std::erase(g_content.held, unload.load);
        // A queued activation of the same load would otherwise build the scene again after its
        // unload.
        std::erase_if(g_content.activations, [&](const PendingActivation& p) { return p.load == unload.load; });
        EndSafely(unload.operation, "");
    }
}

void Addressables::StepInstances() {
    auto instantiating = g_content.instantiating;
    for (auto& operation : instantiating) {
        const bool known = g_content.assets.count(operation->Key()) > 0;
        if (Advance(g_content.instantiating, operation, operation->_downloaded, known) != Transfer::Done) continue;
        GameObject* parent = operation->_parent.Get();
        // A null Ref alone is ambiguous: no parent was asked for, which makes a root of the active
        // scene, or the parent died during the download. The flag tells them apart.
        if (operation->_hadParent && !parent) {
            EndSafely(operation, "The parent of \"" + operation->Key() + "\" was destroyed before it was placed");
            continue;
        }
        GameObject* root = BuildAsset(operation->Key(), parent);
        if (!root) {
            EndSafely(operation, "The asset \"" + operation->Key() + "\" could not be built");
            continue;
        }
        // Result and instance entry are set before completion, so a handler can read the object or
        // release it at once.
        operation->_result = Ref<GameObject>(root);
        g_content.instances.emplace_back(root);
        EndSafely(operation, "");
    }
}

// Unloads go first so that a cancelled activation is not built in the same frame. Activations
// precede loads, so one requested in a load's completion takes its first step on the next pump.
void Addressables::Pump() {
    StepUnloads();
    StepActivations();
    StepLoads();
    StepInstances();
}

namespace {

void EnsurePump() {
    // One hook serves the whole process; later calls add this same object.
    static FrameHook hook([] { Addressables::Pump(); });
    FramePumps::Add(&hook); // again after a test dropped every pump
}

} // namespace

Scene* SceneInstance::scene() const { return IsLoadedScene(_scene) ? _scene : nullptr; }

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() {
    if (!_owner) return nullptr;
    return Addressables::Activate(*_owner);
}

void Addressables::RegisterScene(const std::string& key, SceneManager::Builder builder) {
    // Replaces an earlier builder for the key. Queued loads look the builder up when they build,
    // so they use the new one.
    g_content.scenes[key] = std::move(builder);
}

void Addressables::RegisterAsset(const std::string& key, AssetBuilder builder) {
    g_content.assets[key] = std::move(builder);
}

bool Addressables::HasScene(const std::string& key) { return g_content.scenes.count(key) > 0; }
bool Addressables::HasAsset(const std::string& key) { return g_content.assets.count(key) > 0; }

// Null means either an unregistered key or a builder that gave no object. Objects built by calling
// this directly are not entered as instances, so ReleaseInstance refuses them.
GameObject* Addressables::BuildAsset(const std::string& key, GameObject* parent) {
    auto builder = g_content.assets.find(key);
    if (builder == g_content.assets.end()) return nullptr;
    GameObject* root = nullptr;
    SafeCall("builder", "asset " + key, [&] { root = builder->second(parent); });
    return root;
}

std::shared_ptr<SceneLoadOperation> Addressables::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority) {
    EnsurePump();
    auto load = std::make_shared<SceneLoadOperation>(key, priority);
    load->_activateOnLoad = activateOnLoad;
    load->_result._name = key;
    load->_result._mode = mode;
    // A plain pointer back to the operation that contains the instance; a shared one would keep
    // the operation alive by itself.
    load->_result._owner = load.get();
    g_content.loading.push_back(load);
    return load;
}

std::shared_ptr<AsyncOperation> Addressables::Activate(SceneLoadOperation& load) {
    SceneInstance& instance = load.Result();
    // One activation per load: repeated calls share the same operation.
    if (instance._activation) return instance._activation;
    // The queue needs shared ownership, so the owning handle is looked up from the reference.
    auto held = std::find_if(g_content.held.begin(), g_content.held.end(),
                             [&](const auto& handle) { return handle.get() == &load; });
    if (!load.Succeeded() || held == g_content.held.end()) {
        Log::Warning("Activation of \"" + load.Key() + "\" refused: the scene is not loaded");
        return nullptr;
    }
    instance._activation = std::make_shared<AsyncOperation>();
    // The scene was already built on load; the caller gets an operation that is finished from the
    // start.
    if (instance._activated) {
        instance._activation->Finish();
        return instance._activation;
    }
    EnsurePump();
    g_content.activations.push_back({*held, instance._activation, false});
    return instance._activation;
}

std::shared_ptr<ContentOperation> Addressables::UnloadSceneAsync(const std::shared_ptr<SceneLoadOperation>& handle) {
    EnsurePump();
    auto operation = std::make_shared<ContentOperation>(handle ? handle->Key() : std::string());
    const bool held = handle && std::find(g_content.held.begin(), g_content.held.end(), handle) != g_content.held.end();
    if (!held) {
        // Covers a null handle, a load still in progress or failed, and a handle already unloaded.
        // The operation has failed before the caller receives it.
        operation->Fail("Unload refused: the handle holds no loaded scene");
        return operation;
    }
    g_content.unloads.push_back({handle, operation});
    return operation;
}

std::shared_ptr<InstantiateOperation> Addressables::InstantiateAsync(const std::string& key, GameObject* parent) {
    EnsurePump();
    auto operation = std::make_shared<InstantiateOperation>(key);
    operation->_parent = Ref<GameObject>(parent);
    operation->_hadParent = parent != nullptr;
    g_content.instantiating.push_back(operation);
    return operation;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto found = std::find_if(g_content.instances.begin(), g_content.instances.end(),
                              [&](const Ref<GameObject>& ref) { return ref.Get() == instance; });
    if (found == g_content.instances.end()) return false;
    // Dropping the entry first makes a second release of the object return false and lowers the
    // count at once.
    g_content.instances.erase(found);
    Object::Destroy(instance);
    return true;
}

float Addressables::DownloadSeconds() { return g_content.downloadSeconds; }
// Negative values become 0, which completes a download on its first step.
void Addressables::SetDownloadSeconds(float seconds) { g_content.downloadSeconds = std::max(0.0f, seconds); }

void Addressables::SetDownloadFailure(const std::string& key, const std::string& reason) {
    if (reason.empty()) g_content.failures.erase(key);
    else g_content.failures[key] = reason;
}

bool Addressables::IsDownloaded(const std::string& key) { return g_content.downloaded.count(key) > 0; }
void Addressables::ClearDownloadCache() { g_content.downloaded.clear(); }

int Addressables::InstanceCount() {
    std::erase_if(g_content.instances, [](const Ref<GameObject>& ref) { return !ref; });
    return static_cast<int>(g_content.instances.size());
}

void Addressables::Reset() { g_content = ContentState{}; }

} // namespace platform
