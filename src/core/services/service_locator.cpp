/*
 * Finds the registry that serves a component, and creates the global one on demand. Registries are
 * recorded in two statics, a global reference and a map by scene root; bootstrappers fill them
 * through the two Configure methods, and `Destroyed` takes a registry out again. A lookup that
 * misses passes from one registry to the next until it reaches the global one.
 */
#include "core/services/service_locator.h"

#include <stdexcept>
#include <utility>

#include "engine/base/console.h"
#include "engine/base/static.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"

namespace {

Ref<ServiceLocator> global;
/// By the root of their scene.
Static<std::map<Handle, Ref<ServiceLocator>>> sceneContainers;

}  // namespace

ServiceLocator& ServiceLocator::Global() {
    if (global) return *global;
    Ref<ServiceLocatorGlobal> bootstrapper = scene::FindFirst<ServiceLocatorGlobal>();
    if (!bootstrapper) bootstrapper = scene::Root().AddChild(k_globalServiceLocatorName).Add<ServiceLocatorGlobal>();
    // Bootstrapping ends in `ConfigureAsGlobal`, which sets the `global` that is dereferenced
    // next.
    bootstrapper->BootstrapOnDemand();
    return *global;
}

ServiceLocator& ServiceLocator::ForSceneOf(const Component& component) {
    const Node& root = component.node().root();
    const auto configured = sceneContainers->find(root.handle());
    // A registry that asks for itself, as `Find` does, must not be handed back, or the lookup
    // would recurse without end.
    if (configured != sceneContainers->end() && configured->second.get() != &component) return *configured->second;

    // A scene bootstrapper may not have been created yet and so be absent from the map. It is
    // looked for among the root's direct children alone, and set up now.
    for (const auto& top : root.children()) {
        const Ref<ServiceLocatorScene> bootstrapper = top->Get<ServiceLocatorScene>();
        if (bootstrapper && &bootstrapper->Container() != &component) {
            bootstrapper->BootstrapOnDemand();
            return bootstrapper->Container();
        }
    }
    return Global();
}

ServiceLocator& ServiceLocator::For(const Component& component) {
    const Ref<ServiceLocator> nearest = component.node().GetInParents<ServiceLocator>();
    return nearest ? *nearest : ForSceneOf(component);
}

void ServiceLocator::ResetStatics() {
    global = nullptr;
    sceneContainers->clear();
}

void ServiceLocator::ConfigureAsGlobal(bool dontDestroyOnLoad) {
    if (global == this) {
        console::Warning("ServiceLocator.ConfigureAsGlobal: Already configured as global");
    } else if (global) {
        console::Error("ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global");
    } else {
        global = this;
        if (dontDestroyOnLoad) node().KeepAcrossScenes();
    }
}

void ServiceLocator::ConfigureForScene() {
    if (!sceneContainers->try_emplace(node().root().handle(), this).second) {
        console::Error("ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene");
    }
}

void ServiceLocator::Destroyed() {
    // Both records are compared with this registry first, so destroying a rejected second one
    // leaves the configured one in place.
    if (global == this) global = nullptr;
    std::erase_if(*sceneContainers, [this](const auto& entry) { return entry.second == this; });
}

Ref<Entity> ServiceLocator::Find(const std::type_info& type) const {
    const Ref<Entity> own = services.Find(type);
    // The global registry ends the chain: a miss there answers null.
    if (own || global.get() == this) return own;
    // The search starts at the parent, because this node would only yield this registry again.
    if (const Ref<ServiceLocator> above = node().parent()->GetInParents<ServiceLocator>()) return above->Find(type);
    // Past the scene's own registry there is only the global one, even if a second has been set up by mistake.
    return (node().Get<ServiceLocatorScene>() ? Global() : ForSceneOf(*this)).Find(type);
}

void ServiceLocator::ThrowUnresolved(const std::type_info& type) {
    throw std::invalid_argument(fmt::format("Could not resolve type '{}'.", FullTypeName(type)));
}

ServiceLocator& Bootstrapper::Container() {
    // An existing registry on the node is reused, and one is added only if there is none.
    if (!container) container = node().Get<ServiceLocator>();
    if (!container) container = node().Add<ServiceLocator>();
    return *container;
}

void Bootstrapper::BootstrapOnDemand() {
    // The flag is set before `Bootstrap` runs, so the later `Created` of a bootstrapper that was
    // set up early does nothing.
    if (!std::exchange(hasBeenBootstrapped, true)) Bootstrap();
}
