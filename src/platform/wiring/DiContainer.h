#pragma once
#include "platform/wiring/BindingError.h"
#include "platform/base/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Installer;
class SignalBus;

// Dependency container of one scope: the process-wide container and, as its children, one
// per scene. Objects are made with std::make_shared<T>() (or a factory) and then, if T has
// `void Construct(DiContainer&)`, receive their collaborators there from the container that
// holds their binding. A child resolves from its own bindings first, then from its parent;
// a parent must outlive its children. Types are keyed by std::type_index.
class DiContainer {
    struct Binding;

public:
    template <class T>
    class Builder;

    DiContainer() = default;
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // One instance, made on first resolve unless NonLazy() or WithStartup().
    template <class T>
    Builder<T> BindSingle() {
        return Add<T>(Lifetime::Single, DefaultMake<T>());
    }
    // One Impl resolvable only as I (add .As<Impl>() to also resolve it as itself).
    template <class I, class Impl>
    Builder<Impl> BindSingleAs() {
        static_assert(std::is_base_of_v<I, Impl>, "BindSingleAs<I, Impl> needs Impl derived from I");
        return Add<Impl, I>(Lifetime::Single, DefaultMake<Impl>());
    }
    // BindSingle<T>().WithStartup().
    template <class T>
    Builder<T> BindSingleStartup() {
        return BindSingle<T>().WithStartup();
    }
    // A new object for every resolve.
    template <class T>
    Builder<T> BindTransient() {
        return Add<T>(Lifetime::Transient, DefaultMake<T>());
    }
    // An object made elsewhere (a scene component, a settings object); Construct is not called.
    template <class T>
    Builder<T> BindInstance(std::shared_ptr<T> instance) {
        if (!instance) throw BindingError("Null instance bound for " + TypeName<T>());
        auto builder = Add<T>(Lifetime::Single, nullptr);
        builder._binding->instance = std::move(instance);
        return builder;
    }
    // One T parsed from content/settings/<resourceName>.json on first resolve.
    template <class T>
    Builder<T> BindSettings(const std::string& resourceName, std::function<T(const std::string& text)> parse) {
        auto make = [resourceName, parse = std::move(parse)](DiContainer&) -> std::shared_ptr<void> {
            const std::string text = ReadSettingsText(resourceName, TypeName<T>());
            try {
                return std::make_shared<T>(parse(text));
            } catch (const std::exception& error) {
                throw BindingError("Settings resource \"" + resourceName + "\" could not be read as " +
                                   TypeName<T>() + ": " + error.what());
            }
        };
        return Add<T>(Lifetime::Single, std::move(make));
    }
    // This scope's own signal bus (one per scene container).
    std::shared_ptr<SignalBus> BindSignalBus();

    void Install(Installer& installer);

    // Makes the NonLazy objects, then runs the start-up steps, each in binding order.
    // Runs once; failures propagate.
    void Start();
    bool IsStarted() const { return _started; }

    template <class T>
    std::shared_ptr<T> Resolve() {
        if (auto object = TryResolve<T>()) return object;
        throw BindingError(MissingMessage(TypeName<T>()));
    }
    // Null when nothing is bound for T here or in a parent; other failures still throw.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveKey(typeid(T)));
    }
    template <class T>
    bool HasBinding() const {
        return FindSlot(typeid(T)) != nullptr;
    }

    // Whether the one object of T's binding (here or in a parent) has been made yet.
    template <class T>
    bool IsMade() const {
        const Slot* slot = FindSlot(typeid(T));
        return slot && slot->binding->instance != nullptr;
    }
    // This container's bound type names in binding order.
    std::vector<std::string> BindingNames() const;

    std::unique_ptr<DiContainer> CreateChild();
    DiContainer* Parent() const { return _parent; }

private:
    enum class Lifetime { Single, Transient };
    using Make = std::function<std::shared_ptr<void>(DiContainer&)>;
    using Cast = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;

    struct Binding {
        std::string name;
        Lifetime lifetime = Lifetime::Single;
        Make make;
        std::shared_ptr<void> instance;
        bool nonLazy = false;
        std::function<void(const std::shared_ptr<void>&)> startup;
    };
    struct Slot {
        std::shared_ptr<Binding> binding;
        Cast cast; // from the bound type's pointer to the key type's pointer
        DiContainer* owner = nullptr;
    };

    template <class T>
    static Make DefaultMake() {
        if constexpr (std::is_default_constructible_v<T>) {
            return [](DiContainer& container) -> std::shared_ptr<void> {
                auto object = std::make_shared<T>();
                RunConstruct(*object, container);
                return object;
            };
        } else {
            return nullptr; // needs FromFactory
        }
    }
    template <class T>
    static void RunConstruct(T& object, DiContainer& container) {
        if constexpr (requires(T & t, DiContainer & c) { t.Construct(c); }) object.Construct(container);
    }

    template <class T, class Key = T>
    Builder<T> Add(Lifetime lifetime, Make make) {
        auto binding = std::make_shared<Binding>();
        binding->name = TypeName<T>();
        binding->lifetime = lifetime;
        binding->make = std::move(make);
        AddSlot(typeid(Key), binding, CastTo<T, Key>(), TypeName<Key>());
        _order.push_back(binding);
        return Builder<T>(*this, binding);
    }
    template <class T, class Key>
    static Cast CastTo() {
        if constexpr (std::is_same_v<T, Key>) {
            return nullptr;
        } else {
            return [](const std::shared_ptr<void>& object) -> std::shared_ptr<void> {
                return std::shared_ptr<Key>(std::static_pointer_cast<T>(object));
            };
        }
    }

    void AddSlot(std::type_index key, std::shared_ptr<Binding> binding, Cast cast, const std::string& keyName);
    const Slot* FindSlot(std::type_index key) const;
    std::shared_ptr<void> ResolveKey(std::type_index key);
    std::shared_ptr<void> Produce(Binding& binding);
    std::vector<const Binding*>& Chain();
    std::string MissingMessage(const std::string& typeName);
    void RequireOpen(const Binding& binding, const char* what) const;
    static std::string ReadSettingsText(const std::string& resourceName, const std::string& typeName);

    DiContainer* _parent = nullptr;
    std::unordered_map<std::type_index, Slot> _slots;
    std::vector<std::shared_ptr<Binding>> _order;
    std::vector<const Binding*> _chain; // objects being made right now; used on the root only
    bool _started = false;
};

// Refines one binding; every call returns the builder so calls chain.
template <class T>
class DiContainer::Builder {
public:
    // Also resolvable as I, handing out the same object.
    template <class I>
    Builder& As() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>, "As<I> needs T derived from I");
        _container->AddSlot(typeid(I), _binding, CastTo<T, I>(), TypeName<I>());
        return *this;
    }
    // Made at Start() rather than on first resolve.
    Builder& NonLazy() {
        _container->RequireOpen(*_binding, "NonLazy");
        if (_binding->lifetime != Lifetime::Single)
            throw BindingError("NonLazy needs a single binding: " + _binding->name);
        _binding->nonLazy = true;
        return *this;
    }
    // Made at Start(), then its Initialize() runs once, after every NonLazy object is made.
    Builder& WithStartup() {
        static_assert(requires(T & t) { t.Initialize(); }, "WithStartup needs a member Initialize()");
        NonLazy();
        _binding->startup = [](const std::shared_ptr<void>& object) { static_cast<T*>(object.get())->Initialize(); };
        return *this;
    }
    // Makes the object with factory instead of std::make_shared<T>(); Construct still follows.
    Builder& FromFactory(std::function<std::shared_ptr<T>(DiContainer&)> factory) {
        if (!factory || _binding->instance) throw BindingError("FromFactory needs a factory and no instance: " + _binding->name);
        _binding->make = [factory = std::move(factory), name = _binding->name](DiContainer& container) -> std::shared_ptr<void> {
            auto object = factory(container);
            if (!object) throw BindingError("Factory returned null for " + name);
            RunConstruct(*object, container);
            return object;
        };
        return *this;
    }

private:
    friend class DiContainer;
    Builder(DiContainer& container, std::shared_ptr<Binding> binding)
        : _container(&container), _binding(std::move(binding)) {}

    DiContainer* _container;
    std::shared_ptr<Binding> _binding;
};

} // namespace platform
