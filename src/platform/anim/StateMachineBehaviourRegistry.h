#pragma once
#include "platform/anim/StateMachineBehaviour.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// Behaviour types by the names the controller data uses. Register the types before an animator
// gets its controller; a name without a type is left out of that animator (logged once).
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::shared_ptr<StateMachineBehaviour>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T> static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_shared<T>(); });
    }
    static bool Has(const std::string& typeName);
    // Null for an unknown name.
    static std::shared_ptr<StateMachineBehaviour> Create(const std::string& typeName);

    static void Reset();

private:
    static std::map<std::string, Factory>& Factories();
};

} // namespace platform
