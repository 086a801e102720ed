/*
 * Maps type names to factories in one shared table; Create runs the stored factory on each call.
 */
#include "platform/anim/StateMachineBehaviourRegistry.h"

namespace platform {

std::map<std::string, StateMachineBehaviourRegistry::Factory>& StateMachineBehaviourRegistry::Factories() {
    // Built on the first call, so a registration from another file's static initialiser already
    // finds the table.
    static std::map<std::string, Factory> factories;
    return factories;
}

void StateMachineBehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    // A repeated name replaces the earlier factory.
    Factories()[typeName] = std::move(factory);
}

bool StateMachineBehaviourRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

void StateMachineBehaviourRegistry::Reset() { Factories().clear(); }

} // namespace platform
