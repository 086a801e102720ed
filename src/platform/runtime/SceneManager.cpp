/*
 * Holds the process-wide list of scenes and decides which one is active and where new root objects
 * go. A load runs the registered builder with the scene on the g_building stack, then makes it
 * active if the mode asks for that, and then lets it finish loading. An unload takes the scene off
 * the list and picks another active one before destroying its objects. The persistent scene is in
 * the same list but is passed over when an active scene is chosen.
 */
#include "platform/runtime/SceneManager.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/HierarchyRevision.h"
#include "platform/base/Log.h"
#include "platform/base/SafeCall.h"
#include "platform/runtime/Scene.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {
std::map<std::string, SceneManager::Builder> g_builders;
std::vector<std::shared_ptr<Scene>> g_scenes; // load order
std::vector<std::shared_ptr<Scene>> g_unloaded; // kept to the end of the frame
// A stack, because a builder may itself load a scene; the innermost one receives new objects.
std::vector<Scene*> g_building;
Scene* g_active = nullptr;
Scene* g_persistent = nullptr;

Scene* AddScene(const std::string& name) {
    g_scenes.push_back(std::make_shared<Scene>(name));
    HierarchyRevision::Bump();
    return g_scenes.back().get();
}
} // namespace

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) { g_builders[name] = std::move(builder); }

bool SceneManager::HasBuilder(const std::string& name) { return g_builders.count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto found = g_builders.find(name);
    if (found == g_builders.end()) {
        Log::Error("no scene named " + name);
        return nullptr;
    }
    // A copy, so registering this name again while the builder runs does not replace the function
    // being executed.
    Builder builder = found->second;
    if (mode == LoadSceneMode::Single) {
        // UnloadScene erases from g_scenes, so the loop walks a copy.
        auto others = g_scenes;
        for (auto& other : others)
            if (other.get() != g_persistent) UnloadScene(other.get());
    }
    Scene* scene = AddScene(name);
    g_building.push_back(scene);
    SafeCall("builder", "scene " + name, [&] { builder(*scene); });
    g_building.pop_back();
    // Set before FinishLoading, so objects that wake there already see the new active scene.
    if (mode == LoadSceneMode::Single || !g_active) g_active = scene;
    scene->FinishLoading();
    return scene;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    Scene* scene = AddScene(name);
    if (!g_active) g_active = scene;
    scene->FinishLoading();
    return scene;
}

bool SceneManager::UnloadScene(const std::string& name) { return UnloadScene(GetSceneByName(name)); }

bool SceneManager::UnloadScene(Scene* scene) {
    // Looks the pointer up by address without dereferencing it, so null or a scene no longer
    // listed just gives false.
    auto it = std::find_if(g_scenes.begin(), g_scenes.end(), [&](const auto& s) { return s.get() == scene; });
    if (!scene || it == g_scenes.end()) return false;
    // Keeps the scene alive through DestroyAll after its list entry is erased.
    auto keep = *it;
    g_scenes.erase(it);
    HierarchyRevision::Bump();
    if (g_persistent == scene) g_persistent = nullptr;
    // The first remaining scene in load order takes over, passing over the persistent one; with
    // none left, active stays null until a scene is made or loaded.
    if (g_active == scene) {
        g_active = nullptr;
        for (auto& other : g_scenes)
            if (other.get() != g_persistent) {
                g_active = other.get();
                break;
            }
    }
    scene->DestroyAll();
    // Code of the scene's objects may still be on the stack inside a frame.
    if (Engine::IsInFrame()) g_unloaded.push_back(std::move(keep));
    return true;
}

Scene* SceneManager::GetActiveScene() { return g_active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    // A scene still being built is not loaded yet and is refused.
    if (!scene || !scene->isLoaded() || scene == g_persistent) return false;
    g_active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    // With two copies of a name loaded, the one loaded first is returned.
    for (auto& scene : g_scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(g_scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return g_scenes[index].get();
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> loaded;
    for (auto& scene : g_scenes)
        if (scene->isLoaded()) loaded.push_back(scene.get());
    return loaded;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    if (!g_persistent) {
        g_persistent = AddScene("DontDestroyOnLoad");
        g_persistent->FinishLoading();
    }
    return g_persistent;
}

Scene* SceneManager::SceneForNewObjects() {
    if (!g_building.empty()) return g_building.back();
    // CreateScene makes the new scene active because there is none, so the return below is not
    // null.
    if (!g_active) CreateScene("Default");
    return g_active;
}

void SceneManager::ReleaseUnloaded() { g_unloaded.clear(); }

void SceneManager::Reset() {
    auto scenes = g_scenes;
    // Unloads the latest scene first, over a copy since each call erases from the list.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) UnloadScene(it->get());
    g_scenes.clear();
    g_unloaded.clear();
    g_building.clear();
    g_builders.clear();
    g_active = nullptr;
    g_persistent = nullptr;
}

} // namespace platform
