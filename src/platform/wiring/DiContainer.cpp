/*
 * Finds bindings by type and makes their objects on demand. A resolve searches from this container
 * up through its parents, then has the container owning the binding produce the object, whose
 * construction may resolve further types in the same way. The objects being made form a chain kept
 * on the topmost container, which serves both cycle detection and error messages. Start makes the
 * eager objects first and runs the start-up steps after them.
 */
#include "platform/wiring/DiContainer.h"

#include "platform/wiring/Installer.h"
#include "platform/assets/Resources.h"
#include "platform/wiring/SignalBus.h"

#include <algorithm>

namespace platform {
namespace {

// Pops the object being made even when making it throws.
template <class Entry>
class ChainEntry {
public:
    ChainEntry(std::vector<Entry>& chain, Entry entry) : _chain(chain) { _chain.push_back(entry); }
    ~ChainEntry() { _chain.pop_back(); }
    // A copy would pop the chain a second time.
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;

private:
    std::vector<Entry>& _chain;
};

} // namespace

std::shared_ptr<SignalBus> DiContainer::BindSignalBus() {
    auto bus = std::make_shared<SignalBus>();
    // Throws if this container already has a bus; one bound in a parent is no obstacle and is
    // hidden by this one.
    BindInstance(bus);
    return bus;
}

void DiContainer::Install(Installer& installer) { installer.InstallBindings(*this); }

void DiContainer::Start() {
    if (_started) return;
    // Set first, so a nested Start() does nothing and late NonLazy() calls are refused. It stays
    // set when a step throws, so Start() cannot be repeated.
    _started = true;
    // Copies: a start-up step may add bindings; those are not part of this start.
    const auto order = _order;
    // Two passes, so that a start-up step finds every eager object made. Looping over _order
    // itself would break when a new binding made it grow.
    for (const auto& binding : order)
        if (binding->nonLazy) Produce(*binding);
    for (const auto& binding : order)
        if (binding->startup) binding->startup(binding->instance);
}

std::vector<std::string> DiContainer::BindingNames() const {
    std::vector<std::string> names;
    names.reserve(_order.size());
    // One name per binding: keys added with As do not show up, and BindSingleAs lists the
    // implementation, not the interface.
    for (const auto& binding : _order) names.push_back(binding->name);
    return names;
}

std::unique_ptr<DiContainer> DiContainer::CreateChild() {
    auto child = std::make_unique<DiContainer>();
    child->_parent = this;
    return child;
}

void DiContainer::AddSlot(std::type_index key, std::shared_ptr<Binding> binding, Cast cast,
                          const std::string& keyName) {
    // Only this container is checked, so a child may bind a type again to override its parent. Add
    // calls this before extending _order, so a refused duplicate leaves no trace.
    if (_slots.count(key) != 0) throw BindingError("Already bound in this container: " + keyName);
    _slots.emplace(key, Slot{std::move(binding), std::move(cast), this});
}

const DiContainer::Slot* DiContainer::FindSlot(std::type_index key) const {
    for (const DiContainer* container = this; container; container = container->_parent) {
        auto it = container->_slots.find(key);
        // The pointer stays valid if bindings are added while the object is being made, as
        // unordered_map does not move its elements.
        if (it != container->_slots.end()) return &it->second;
    }
    return nullptr;
}

std::shared_ptr<void> DiContainer::ResolveKey(std::type_index key) {
    const Slot* slot = FindSlot(key);
    // Null means only that nothing is bound: Resolve turns it into an error, TryResolve hands it
    // on.
    if (!slot) return nullptr;
    // Made by the owner, not the container asked, so a parent's object gets its collaborators from
    // the parent and cannot hold on to those of one scene.
    auto object = slot->owner->Produce(*slot->binding);
    // A base may lie at another address than the whole object, and a void pointer cannot adjust
    // for that, so the stored cast does.
    return slot->cast ? slot->cast(object) : object;
}

std::shared_ptr<void> DiContainer::Produce(Binding& binding) {
    if (binding.instance) return binding.instance;
    auto& chain = Chain();
    // If Menu needs Audio and Audio needs Menu, the chain holds both when Menu comes up again, and
    // the message reads Menu -> Audio -> Menu. Bindings are compared, not keys, so a cycle through
    // an interface is found too.
    if (auto first = std::find(chain.begin(), chain.end(), &binding); first != chain.end()) {
        std::string path;
        for (auto it = first; it != chain.end(); ++it) path += (*it)->name + " -> ";
        throw BindingError("Circular dependency: " + path + binding.name);
    }
    if (!binding.make) throw BindingError(binding.name + " is not default-constructible; bind it with FromFactory");
    std::shared_ptr<void> object;
    {
        ChainEntry<const Binding*> entry(chain, &binding);
        object = binding.make(*this);
    }
    // Stored only once fully constructed, so a failed Construct leaves no half-made single.
    if (binding.lifetime == Lifetime::Single) binding.instance = object;
    return object;
}

std::vector<const DiContainer::Binding*>& DiContainer::Chain() {
    // Making a child's object can lead into the parent's bindings, so one list has to cover all
    // scopes.
    DiContainer* root = this;
    while (root->_parent) root = root->_parent;
    return root->_chain;
}

std::string DiContainer::MissingMessage(const std::string& typeName) {
    std::string message = "No binding for " + typeName;
    const auto& chain = Chain();
    // The last entry is the object whose construction asked; a direct resolve from outside has
    // none.
    if (!chain.empty()) message += " (asked for by " + chain.back()->name + ")";
    return message;
}

void DiContainer::RequireOpen(const Binding& binding, const char* what) const {
    // Start() has already passed over the bindings, so the request is refused rather than silently
    // ignored.
    if (_started) throw BindingError(std::string(what) + " after Start() would never run: " + binding.name);
}

std::string DiContainer::ReadSettingsText(const std::string& resourceName, const std::string& typeName) {
    // Runs on first resolve, not when binding, so a missing resource shows up only then.
    auto text = Resources::SettingsText(resourceName);
    if (!text)
        throw BindingError("Missing settings resource \"" + resourceName + "\" (settings/" + resourceName + ".json) for " +
                           typeName);
    return *text;
}

} // namespace platform
