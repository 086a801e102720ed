#pragma once
#include "platform/assets/ContentOperation.h"
#include "platform/assets/InstantiateOperation.h"
#include "platform/assets/SceneLoadOperation.h"
#include "platform/runtime/SceneManager.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

// Downloadable content: scenes and assets registered by key, whose contents our code builds.
// A load first downloads its key (once; later loads find it in the download cache), then
// builds it. Work advances once per frame on the main thread, where Completed runs.
// Headless delivery: a download takes DownloadSeconds of frame time and a key can be made to
// fail with a reason, as a server that refuses it would.
class Addressables {
public:
    // Builds the new asset under parent (null: a root of the active scene) and returns its root.
    using AssetBuilder = std::function<GameObject*(GameObject* parent)>;

    static void RegisterScene(const std::string& key, SceneManager::Builder builder);
    static void RegisterAsset(const std::string& key, AssetBuilder builder);
    static bool HasScene(const std::string& key);
    static bool HasAsset(const std::string& key);
    // Builds a registered asset at once (asset bundles place theirs this way); null when none.
    static GameObject* BuildAsset(const std::string& key, GameObject* parent);

    // Single replaces every loaded scene on activation; Additive adds to them. Without
    // activateOnLoad the load completes once downloaded and the scene is built by
    // Result().ActivateAsync() later. An unknown key fails.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& key,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              bool activateOnLoad = true, int priority = 100);
    // Unloads the handle's scene (when it was built) and lets go of the handle.
    static std::shared_ptr<ContentOperation> UnloadSceneAsync(const std::shared_ptr<SceneLoadOperation>& handle);
    static std::shared_ptr<InstantiateOperation> InstantiateAsync(const std::string& key, GameObject* parent = nullptr);
    // Destroys an object made by InstantiateAsync; false (nothing done) for any other object.
    static bool ReleaseInstance(GameObject* instance);

    static float DownloadSeconds();
    static void SetDownloadSeconds(float seconds);
    // Every download of key fails with the reason until it is cleared by an empty reason.
    static void SetDownloadFailure(const std::string& key, const std::string& reason);
    static bool IsDownloaded(const std::string& key);
    static void ClearDownloadCache();
    // Instances made by InstantiateAsync that are still alive.
    static int InstanceCount();

    // Forgets the catalog, handles, failures and the download cache.
    static void Reset();

private:
    friend class SceneInstance;
    static std::shared_ptr<AsyncOperation> Activate(SceneLoadOperation& load);
    static void StepLoads();
    static void StepActivations();
    static void StepUnloads();
    static void StepInstances();

public:
    // Called once per frame by the frame loop.
    static void Pump();
};

} // namespace platform
