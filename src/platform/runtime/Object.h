#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class Component;
class CloneMap;

// Base of everything that lives in a scene. Handles (Ref) tell a destroyed object from a live one.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    virtual const std::string& name() const = 0;
    bool IsDestroyed() const { return _destroyed; }

    // Clones a scene object with its children and cloneable components. With a parent the clone
    // keeps the template's local placement; without one it keeps its world placement and lands in
    // the active scene. The clone's name gets "(Clone)" appended, as the engine did.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Clones the object holding the component and returns the clone's matching component.
    template <class T>
    static T* Instantiate(const T& original, GameObject* parent = nullptr);

    // Destroys at the end of the current frame (or the next frame when called between frames).
    // Until then the object stays alive; after it every handle to it reads false.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) = delete;

private:
    friend class GameObject;
    friend class Component;
    friend class Engine;
    friend class SceneManager;
    static void FlushDestroys();
    static void ClearPendingDestroys();
    static GameObject* InstantiateTree(const GameObject& original, GameObject* parent, CloneMap& map);

    bool _destroyed = false;
};

} // namespace platform
