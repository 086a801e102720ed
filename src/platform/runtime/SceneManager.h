#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes by name. A scene's contents come from its registered builder, run when it loads.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);

    // Single unloads every other scene (but the one that outlives loads) first and makes the new one active; Additive keeps them
    // (the new scene becomes active only when none was). Loading a name that is already loaded
    // loads a second copy, as the engine did. Null (logged) for a name without builder.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // An empty loaded scene without builder (tests, scratch objects).
    static Scene* CreateScene(const std::string& name);
    // Destroys the scene's objects (OnDisable, OnDestroy). False when no such scene is loaded.
    static bool UnloadScene(const std::string& name);
    static bool UnloadScene(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // Loaded scenes in load order.
    static std::vector<Scene*> GetLoadedScenes();

    // The scene of the objects that outlive every scene load (the process-wide host), made on
    // first use: a Single load leaves it, it never becomes the active scene, and new objects go
    // there only when asked by name. Unloading it, or Reset, destroys its objects.
    static Scene* DontDestroyOnLoadScene();

    // Unloads everything and forgets builders.
    static void Reset();

private:
    friend class GameObject;
    friend class Object;
    friend class Engine;
    // Where new root objects go: the scene being built, else the active one (made when missing).
    static Scene* SceneForNewObjects();
    static void ReleaseUnloaded();
};

} // namespace platform
