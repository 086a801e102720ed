#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DiContainer;
class GameObject;

// A loaded set of root objects. Objects made while its builder runs wait: once the builder is
// done every component gets Construct (when a container is set), then the active objects wake.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    // The container that injects this scene's components; may be null. Set it in the builder.
    DiContainer* container() const { return _container; }
    void SetContainer(DiContainer* container) { _container = container; }

    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    GameObject* CreateGameObject(const std::string& name);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    void FinishLoading();
    void DestroyAll();

    std::string _name;
    bool _loaded = false;
    DiContainer* _container = nullptr;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

} // namespace platform
